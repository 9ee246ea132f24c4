/*
 * Puts up the lobby frame and the HUD for the main world, and routes messages to them while the
 * lobby runs.
 */
#include "ui/lobby/UILobbyRunState.h"

#include "Tessary/Event/EventName.h"
#include "rules/PlayNeighbours.h"
#include "ui/UIPopCheatParam.h"
#include "ui/hud/IHudRegistry.h"
#include "ui/lobby/LobbyFrame.h"
#include "ui/lobby/UIManager.h"
#include "ui/lobby/UIPopupTable.h"

void UILobbyRunState::OnEnter() {
    BaseUIState::OnEnter();
    LobbyFrame::Enter(Owner, WorldType::Main);
    if (IHudRegistry* hud = PlayNeighbours::hudRegistry()) hud->OnEnter();
}

void UILobbyRunState::OnExit() {
    // Teardown mirrors OnEnter: the HUD goes before the frame, and the base state comes last,
    // after the popups are removed.
    if (IHudRegistry* hud = PlayNeighbours::hudRegistry()) hud->OnExit();
    LobbyFrame::Exit(Owner);
    RemoveAllPopup();
    BaseUIState::OnExit();
}

void UILobbyRunState::OnEvent(Tessary::EventMessage* msg) {
    BaseUIState::OnEvent(msg);
    // The base state has already been given the null message; the code below reads its name.
    if (msg == nullptr) return;
    // The cheat popup opens only while cheats are on; the refusal logs its own warning.
    if (msg->Msg == EventName::UI::OpenUIPopCheat && !UI::UIPopCheatParam::Allowed()) return;
    (void)UIPopupTable::OpenLobbyEventRow(*this, false, *msg);
    if (IHudRegistry* hud = PlayNeighbours::hudRegistry()) hud->OnEvent(msg);
}

void UILobbyRunState::OnNothingPopupToClose() { UIManager::OnNothingPopupToClose(); }
