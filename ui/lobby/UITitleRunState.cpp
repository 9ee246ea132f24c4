/*
 * Runs the title's UI during loading by sorting incoming messages: three open popups and one
 * passes a status text to the title view. The view is looked up once, on entry, and held weakly,
 * so messages that come without it are dropped.
 */
#include "ui/lobby/UITitleRunState.h"

#include <string>

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "platform/engine/Object.h"
#include "services/UIPopInternetCheckState.h"
#include "services/UIPopTermsState.h"
#include "ui/lobby/UIPopupTable.h"
#include "ui/lobby/UITitleView.h"

void UITitleRunState::OnEnter() {
    BaseUIState::OnEnter();
    titleView = platform::WeakRef<UITitleView>(platform::Object::FindObjectOfType<UITitleView>());
}

void UITitleRunState::OnExit() {
    // The popups go while this state is still entered, before the base ends it.
    RemoveAllPopup();
    BaseUIState::OnExit();
}

void UITitleRunState::OnEvent(Tessary::EventMessage* msg) {
    BaseUIState::OnEvent(msg);
    if (msg == nullptr) return;
    const std::string& name = msg->Msg;
    if (name == EventName::UI::OpenUIPopTerms) {
        (void)AddPopup(Tessary::StateClass::Of<UIPopTermsState>(), msg->InParams);
    } else if (name == EventName::UI::OpenUIPopInternetCheck) {
        (void)AddPopup(Tessary::StateClass::Of<UIPopInternetCheckState>(), msg->InParams);
    } else if (name == EventName::UI::OpenUIPopAttGuide) {
        (void)UIPopupTable::OpenPopup(*this, "UIPopATTGuideState", UIPopupTable::Open::Stacked, *msg);
    } else if (name == EventName::UI::OnLoadingProgress) {
        std::string status;
        // A parameter that does not hold a string leaves the status line unchanged.
        if (Tessary::TryCast(msg->InParams, status) && titleView) titleView->OnLoadingProgress(status);
    }
}
