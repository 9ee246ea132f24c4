/*
 * Runs the main world's manager tab around its view. Entry and exit switch the top bar by message,
 * the end of a tab transition starts the manager tutorials, and OnEvent sends list messages to the
 * sorting handler and category changes to the view.
 */
#include "ui/tabs/UITabManagerState.h"

#include <string>

#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/State/UIStateManager.h"
#include "rules/TutorialManager.h"
#include "tables/TopBarType.h"
#include "ui/tabs/ManagerTabSortingHandler.h"
#include "ui/tabs/UITabManagerView.h"

// Null both when there is no screen and when it is of another type.
UITabManagerView* UITabManagerState::ManagerView() const { return dynamic_cast<UITabManagerView*>(View()); }

void UITabManagerState::OnEnter() {
    UITabState::OnEnter();
    Tessary::UIStateManager::Send(EventName::UI::OnSwitchingTopBar, TopBarType::ShowPetCoin);
}

void UITabManagerState::OnExit() {
    // Undoes OnEnter in reverse order: the lobby's top bar is requested before the base state
    // exits.
    Tessary::UIStateManager::Send(EventName::UI::OnSwitchingTopBar, TopBarType::MainLobby);
    UITabState::OnExit();
}

void UITabManagerState::OnTabTransitionComplete() {
    if (TutorialManager::HasInstance()) TutorialManager::In()->OnTabManager();
}

void UITabManagerState::OnEvent(Tessary::EventMessage* msg) {
    if (msg != nullptr) {
        UITabManagerView* view = ManagerView();
        // Null if either the view or the handler is missing, so one test below covers both.
        ManagerTabSortingHandler* handler = view != nullptr ? view->mansTabSortingHandler.get() : nullptr;
        const std::string& name = msg->Msg;
        if (name == EventName::UI::ManagerLvUp || name == EventName::UI::PetLvUp ||
            name == EventName::UI::OnChangeLanguage) {
            if (handler != nullptr) handler->OnRefreshTab();
        } else if (name == EventName::UI::OnJumpScroller) {
            std::string key;
            float duration = 0.0f;
            // The jump needs a string key and a float duration, in that order; otherwise nothing
            // scrolls.
            if (handler != nullptr && Tessary::TryCast(msg->InParams, key, duration))
                handler->OnJumpScrollToIndex(key, duration);
        } else if (name == EventName::UI::OnManagerTabTransition) {
            if (view != nullptr) view->OnBtnTabTranstion();
        }
    }
    UITabState::OnEvent(msg);
}
