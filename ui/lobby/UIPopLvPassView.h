#pragma once

#include <vector>

#include "platform/engine/WeakRef.h"
#include "ui/UIPopupViewT.h"
#include "ui/lobby/UIPopLvPassModel.h"

namespace platform {
class Transform;
}
namespace UI {
class ActiveToggler;
class UISlot;
class UIText;
}  // namespace UI

// Sells the level pass once and lists its reward rows by the level they need, the received ones last.
class UIPopLvPassView : public UI::UIPopupViewT<UIPopLvPassModel> {
public:
    static constexpr const char* ShopKey = "Shop_Main_Package_LevelPass";

    platform::WeakRef<UI::ActiveToggler> togglePurchase;
    platform::WeakRef<UI::UIText> txtValue;
    platform::WeakRef<UI::UIText> txtPrice;
    platform::WeakRef<platform::Transform> holder;
    std::vector<platform::WeakRef<UI::UISlot>> slots;

    void OnEnter(UIPopLvPassModel* model) override;
    void OnRefresh() override;
    // Every row back to the slot pool; the state calls it before the view's object goes, so the rows survive.
    void OnLeave();
    // Refused while the pass is already bought: a second charge would buy nothing.
    void OnBtnPurchase();

private:
    void RemoveSlots();
};
