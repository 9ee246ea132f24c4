#pragma once

#include "platform/engine/WeakRef.h"
#include "ui/UIPopupViewT.h"
#include "ui/factory/UIPopConfirmBuyModel.h"

namespace platform {
class Image;
}  // namespace platform

namespace UI {
class UIText;
}  // namespace UI

// What is about to be bought with a world currency: the caller's title and question, the price and the currency
// icon. Yes runs the caller's purchase and closes whatever it answered; no runs the caller's refusal and closes;
// closing any other way runs neither.
class UIPopConfirmBuyView : public UI::UIPopupViewT<UIPopConfirmBuyModel> {
public:
    void OnEnter(UIPopConfirmBuyModel* model) override;
    void OnRefresh() override;
    void OnExit() override;
    void OnClickYes();
    void OnClickNo();

    platform::WeakRef<platform::Image> icon;
    platform::WeakRef<UI::UIText> txtTitle;
    platform::WeakRef<UI::UIText> txtContent;
    platform::WeakRef<UI::UIText> txtCost;
};
