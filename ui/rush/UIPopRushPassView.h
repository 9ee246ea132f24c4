#pragma once

#include <vector>

#include "platform/engine/WeakRef.h"
#include "ui/UIPopupViewT.h"
#include "ui/rush/UIPopRushPassModel.h"

namespace platform {
class Transform;
}
namespace UI {
class ActiveToggler;
class UISlot;
class UIText;
}  // namespace UI

// Sells the rush pass once and lists its reward rows by the best rush level they need.
class UIPopRushPassView : public UI::UIPopupViewT<UIPopRushPassModel> {
public:
    static constexpr const char* ShopKey = "Shop_Main_Package_GoldRushPass";

    platform::WeakRef<UI::ActiveToggler> togglePurchase;
    platform::WeakRef<UI::UIText> txtValue;
    platform::WeakRef<UI::UIText> txtPrice;
    platform::WeakRef<platform::Transform> holder;
    std::vector<platform::WeakRef<UI::UISlot>> slots;

    void OnEnter(UIPopRushPassModel* model) override;
    void OnRefresh() override;
    // Every row back to the slot pool; the state calls it before the view's object goes, so the rows survive.
    void OnLeave();
    // Refused while the pass is already owned: a second charge would buy nothing.
    void OnBtnPurchase();

private:
    void RemoveSlots();
};
