#pragma once

#include <string>

#include "platform/engine/WeakRef.h"
#include "ui/UIPopupViewT.h"
#include "ui/factory/UIPopConfirmPlaceManagerLabModel.h"

namespace UI {
class UISlotManagerLab;
}  // namespace UI

// Shows the manager about to move; yes takes it out of its laboratory and asks the selection underneath to place
// it, any other close changes nothing.
class UIPopConfirmPlaceManagerLabView : public UI::UIPopupViewT<UIPopConfirmPlaceManagerLabModel> {
public:
    void OnEnter(UIPopConfirmPlaceManagerLabModel* model) override;
    void OnExit() override;
    void OnBtnClickYes();
    void OnClickManagerSlot();

    platform::WeakRef<UI::UISlotManagerLab> slotManager;

private:
    std::string ManKey() const;
};
