/*
 * Builds the event screen on entry from the lobby frame and the HUD, and takes it down on exit.
 * Messages go through the base state, the popup table and the HUD, in that order.
 */
#include "ui/lobby/UIEventRunState.h"

#include <optional>

#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/Event/EventName.h"
#include "rules/PlayNeighbours.h"
#include "ui/UIPopCheatParam.h"
#include "ui/hud/IHudRegistry.h"
#include "ui/lobby/LobbyFrame.h"
#include "ui/lobby/UIManager.h"
#include "ui/lobby/UIPopupTable.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"

void UIEventRunState::OnEnter() {
    BaseUIState::OnEnter();
    const UserData::UserDataCore* core = User::data();
    // Missing user data and a missing event world both end up empty here, and both fall back to
    // the main world.
    const std::optional<WorldType> eventWorld = core != nullptr ? core->world()->GetCurEventWorldType() : std::nullopt;
    if (!eventWorld) LogEx::W(Log::UI, "The event screen opened without an event world; it shows the main world's bar");
    LobbyFrame::Enter(Owner, eventWorld.value_or(WorldType::Main));
    if (IHudRegistry* hud = PlayNeighbours::hudRegistry()) hud->OnEnter();
}

void UIEventRunState::OnExit() {
    // The HUD leaves before the frame it was entered after, and the base state closes last.
    if (IHudRegistry* hud = PlayNeighbours::hudRegistry()) hud->OnExit();
    LobbyFrame::Exit(Owner);
    RemoveAllPopup();
    BaseUIState::OnExit();
}

void UIEventRunState::OnEvent(Tessary::EventMessage* msg) {
    BaseUIState::OnEvent(msg);
    if (msg == nullptr) return;
    // The cheat popup opens only while cheats are on; the refusal logs its own warning.
    if (msg->Msg == EventName::UI::OpenUIPopCheat && !UI::UIPopCheatParam::Allowed()) return;
    (void)UIPopupTable::OpenLobbyEventRow(*this, true, *msg);
    // Looked up on each use, since there may be no HUD.
    if (IHudRegistry* hud = PlayNeighbours::hudRegistry()) hud->OnEvent(msg);
}

void UIEventRunState::OnNothingPopupToClose() { UIManager::OnNothingPopupToClose(); }
