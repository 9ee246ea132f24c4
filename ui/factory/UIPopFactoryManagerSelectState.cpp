/*
 * Routes messages to the placement view by name. The base state sees each message first, then the
 * payload is unpacked into typed locals, and one that does not match is dropped without a call.
 */
#include "ui/factory/UIPopFactoryManagerSelectState.h"

#include <string>

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/IEventParamExtensions.h"

void UIPopFactoryManagerSelectState::OnEvent(Tessary::EventMessage* msg) {
    UIPopupState::OnEvent(msg);
    UIPopFactoryManagerSelectView* view = View();
    if (msg == nullptr || view == nullptr) return;
    const std::string& name = msg->Msg;
    if (name == "ManagerLvUp" || name == EventName::UI::OnChangeLanguage) {
        view->OnRefresh();
    } else if (name == "UnPlacementManager") {
        // The sender's order is slot, manager key, factory key.
        int slot = 0;
        std::string manKey, facKey;
        if (Tessary::TryCast(msg->InParams, slot, manKey, facKey)) view->OnBtnUnPlacementManager(slot, manKey, facKey);
    } else if (name == "PlacementManager") {
        std::string manKey;
        if (Tessary::TryCast(msg->InParams, manKey)) view->CheckPlacementManager(manKey);
    } else if (name == "OnJumpScroller") {
        std::string key;
        float duration = 0.0f;
        if (Tessary::TryCast(msg->InParams, key, duration)) view->OnJumpScroll(key, duration);
    } else if (name == "PlacementConfirmClickYes") {
        // The answer goes straight to PlacementManager. Going through CheckPlacementManager again
        // would find the manager still placed elsewhere and ask once more.
        std::string manKey;
        if (Tessary::TryCast(msg->InParams, manKey)) view->PlacementManager(manKey);
    }
}
