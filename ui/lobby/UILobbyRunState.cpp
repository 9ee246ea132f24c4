#include "ui/lobby/UILobbyRunState.h"

#include "ui/lobby/LobbyFrame.h"
#include "ui/lobby/UIManager.h"
#include "ui/lobby/UIPopupTable.h"

void UILobbyRunState::OnEnter() {
    BaseUIState::OnEnter();
    LobbyFrame::Enter(Owner, WorldType::Main);
}

void UILobbyRunState::OnExit() {
    LobbyFrame::Exit(Owner);
    RemoveAllPopup();
    BaseUIState::OnExit();
}

void UILobbyRunState::OnEvent(Tessary::EventMessage* msg) {
    BaseUIState::OnEvent(msg);
    if (msg != nullptr) (void)UIPopupTable::OpenLobbyEventRow(*this, false, *msg);
}

void UILobbyRunState::OnNothingPopupToClose() { UIManager::OnNothingPopupToClose(); }
