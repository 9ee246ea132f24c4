#pragma once

#include "platform/engine/WeakRef.h"
#include "tables/TopBarType.h"
#include "ui/UIPopupViewT.h"
#include "ui/lobby/UIPopPurchaseGoodsModel.h"

namespace platform {
class Image;
}

namespace UI {
class UIText;
}

// The quick buy: covers what a purchase lacks with gems, then finishes that purchase.
class UIPopPurchaseGoodsView : public UI::UIPopupViewT<UIPopPurchaseGoodsModel> {
public:
    void OnEnter(UIPopPurchaseGoodsModel* model) override;
    void OnRefresh() override;
    void OnExit() override;
    void OnClickYes();

    platform::WeakRef<UI::UIText> txtTitle;
    platform::WeakRef<UI::UIText> txtDesc;
    platform::WeakRef<UI::UIText> txtLackCost;
    platform::WeakRef<UI::UIText> txtGemCost;
    platform::WeakRef<platform::Image> imgIcon;
    UIPopPurchaseGoodsModel* _model = nullptr;

private:
    void Highlight(bool isOn) const;
    // Adds the lacking amount to the wallet of the currency; std::out_of_range for an action outside the four.
    static void AddWealthToCurType(const UIPopPurchaseGoodsParam& param);

    // The counters raised while the popup stands: the short currency's and the gems'.
    TopBarType _highlight = TopBarType::Gem;
};
