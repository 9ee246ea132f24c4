/*
 * Adds and removes the five sub-states that frame a lobby screen. Enter and Exit have to name the
 * same set, since a state left out of Exit would stay with the owner after the frame is gone.
 */
#include "ui/lobby/LobbyFrame.h"

#include "Tessary/Event/EventParam.h"
#include "Tessary/State/UIStateManager.h"
#include "rules/UITutorialState.h"
#include "ui/UIToastState.h"
#include "ui/lobby/UIDroneSubState.h"
#include "ui/lobby/UILobbyTopState.h"
#include "ui/lobby/UINavigationState.h"

void LobbyFrame::Enter(Tessary::UIStateManager* owner, WorldType worldType) {
    if (owner == nullptr) return;
    // Creates a new shared parameter at each call, so the three states that take the world do not
    // share one object.
    const auto world = [worldType] { return Tessary::EventParam<>::Share(Tessary::EventParam<>::Create(worldType)); };
    (void)owner->AddSubStateImmediately<UIToastState>();
    (void)owner->AddSubStateImmediately<UILobbyTopState>(world());
    (void)owner->AddSubStateImmediately<UINavigationState>(world());
    (void)owner->AddSubStateImmediately<UITutorialState>();
    (void)owner->AddSubStateImmediately<UIDroneSubState>(world());
}

void LobbyFrame::Exit(Tessary::UIStateManager* owner) {
    if (owner == nullptr) return;
    // No world is needed here, because the states are named by type alone.
    owner->RemoveSubStateImmediately<UIToastState>();
    owner->RemoveSubStateImmediately<UINavigationState>();
    owner->RemoveSubStateImmediately<UILobbyTopState>();
    owner->RemoveSubStateImmediately<UITutorialState>();
    owner->RemoveSubStateImmediately<UIDroneSubState>();
}
