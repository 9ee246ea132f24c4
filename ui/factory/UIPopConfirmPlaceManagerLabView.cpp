/*
 * Asks before a manager changes laboratory, showing the manager on a card. Yes frees the manager
 * and announces the selection; a click on the card opens the manager popup.
 */
#include "ui/factory/UIPopConfirmPlaceManagerLabView.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "ui/factory/UISlotManagerLab.h"
#include "userdata/LaboratoryInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

// Returns an empty key without a model or parameter, which the button handlers take as nothing to
// do.
std::string UIPopConfirmPlaceManagerLabView::ManKey() const {
    const UIPopConfirmPlaceManagerLabParam* param = Model != nullptr ? Model->Param() : nullptr;
    return param != nullptr ? param->manKey() : std::string();
}

void UIPopConfirmPlaceManagerLabView::OnEnter(UIPopConfirmPlaceManagerLabModel* model) {
    UIPopupViewT::OnEnter(model);
    if (UI::UISlotManagerLab* card = slotManager.get()) {
        // The card keeps this callback, so it holds the view weakly and does nothing once the view
        // is gone.
        card->OnEnter(ManKey(), [self = platform::WeakRef<UIPopConfirmPlaceManagerLabView>(this)] {
            if (self) self->OnClickManagerSlot();
        });
    }
}

void UIPopConfirmPlaceManagerLabView::OnExit() {
    if (UI::UISlotManagerLab* card = slotManager.get()) card->OnExit();
    UIPopupViewT::OnExit();
}

void UIPopConfirmPlaceManagerLabView::OnBtnClickYes() {
    const std::string key = ManKey();
    if (UserData::UserDataCore* data = User::data(); data != nullptr && !key.empty()) {
        // Removed from its present laboratory first, so whoever receives the message finds the
        // manager free to be placed.
        data->labInfo()->RemoveManager(key);
        Tessary::UIStateManager::Send("OnSelectManagerLab", key);
    }
    OnCloseSelf();
}

void UIPopConfirmPlaceManagerLabView::OnClickManagerSlot() {
    const std::string key = ManKey();
    if (!key.empty()) Tessary::UIStateManager::Send(EventName::UI::OpenUIPopManager, key);
}
