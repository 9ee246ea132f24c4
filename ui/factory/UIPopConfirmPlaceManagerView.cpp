/*
 * Shows one manager card and turns the player's answer into messages. The key is read from the
 * parameter at each click; yes sends it on and closes, while a click on the card opens the
 * manager's info and leaves the question open.
 */
#include "ui/factory/UIPopConfirmPlaceManagerView.h"

#include <string>

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "ui/factory/UISlotManager.h"
#include "ui/factory/UIPopManagerInfoParam.h"

namespace {

std::string KeyOf(const UIPopConfirmPlaceManagerModel* model) {
    const UIPopConfirmPlaceManagerParam* param = model != nullptr ? model->Param() : nullptr;
    return param != nullptr ? param->manKey : std::string();
}

}  // namespace

void UIPopConfirmPlaceManagerView::OnEnter(UIPopConfirmPlaceManagerModel* model) {
    UIPopupViewT::OnEnter(model);
    if (UI::UISlotManager* card = slotManager.get()) {
        // The card holds a weak reference, so a click that outlives the view does nothing.
        card->OnEnter(KeyOf(model), [self = platform::WeakRef<UIPopConfirmPlaceManagerView>(this)] {
            if (self) self->OnClickManagerSlot();
        });
        card->Refresh(false);
    }
}

void UIPopConfirmPlaceManagerView::OnExit() {
    if (UI::UISlotManager* card = slotManager.get()) card->OnExit();
    UIPopupViewT::OnExit();
}

void UIPopConfirmPlaceManagerView::OnBtnClickYes() {
    const std::string key = KeyOf(Model);
    // Without a key there is nothing to place, but the popup still closes.
    if (!key.empty()) Tessary::UIStateManager::Send("PlacementConfirmClickYes", key);
    OnCloseSelf();
}

void UIPopConfirmPlaceManagerView::OnClickManagerSlot() {
    const std::string key = KeyOf(Model);
    if (!key.empty()) Tessary::UIStateManager::Send(EventName::UI::OpenUIPopManager, UIPopManagerInfoParam::Create(key));
}
