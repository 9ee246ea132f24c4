/*
 * Takes a ready parameter or a bare world type on entry, and tells the view when the event pass is
 * bought.
 */
#include "ui/events/UIPopEventResultState.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/IEventParamExtensions.h"

void UIPopEventResultState::OnEnterModel() {
    UIPopupState::OnEnterModel();
    UIPopEventResultParam* param = nullptr;
    // The result of the second cast is ignored, so Main stands when no type was sent.
    WorldType wType = WorldType::Main;
    if (!Tessary::TryCast(StateParams, param) || param == nullptr) {
        (void)Tessary::TryCast(StateParams, wType);
        param = UIPopEventResultParam::Create(wType);
    }
    Model()->OnEnter<UIPopEventResultState>(param);
}

void UIPopEventResultState::OnEvent(Tessary::EventMessage* msg) {
    UIPopupState::OnEvent(msg);
    UIPopEventResultView* view = View();
    if (msg != nullptr && view != nullptr && msg->Msg == EventName::Event::PURCHASE_EVENT_PASS) view->OnPurchaseEventPass();
}
