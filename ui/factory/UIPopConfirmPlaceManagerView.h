#pragma once

#include "platform/engine/WeakRef.h"
#include "ui/UIPopupViewT.h"
#include "ui/factory/UIPopConfirmPlaceManagerModel.h"

namespace UI {
class UISlotManager;
}  // namespace UI

// Shows the manager about to move; yes asks the placement popup underneath to place it, any other close places
// nothing.
class UIPopConfirmPlaceManagerView : public UI::UIPopupViewT<UIPopConfirmPlaceManagerModel> {
public:
    void OnEnter(UIPopConfirmPlaceManagerModel* model) override;
    void OnExit() override;
    void OnBtnClickYes();
    void OnClickManagerSlot();

    platform::WeakRef<UI::UISlotManager> slotManager;
};
