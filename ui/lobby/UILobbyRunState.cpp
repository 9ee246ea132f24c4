#include "ui/lobby/UILobbyRunState.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "rules/UITutorialState.h"
#include "flow/PlayNeighbours.h"
#include "ui/UIPopCheatState.h"
#include "ui/UIPopConfirmYesOrNoState.h"
#include "ui/UIPopNotificationState.h"
#include "ui/UIToastState.h"
#include "ui/hud/IHudRegistry.h"

void UILobbyRunState::OnEnter() {
    BaseUIState::OnEnter();
    if (Owner) (void)Owner->AddSubStateImmediately<UIToastState>();
    if (Owner) (void)Owner->AddSubStateImmediately<UITutorialState>();
    if (IHudRegistry* hud = PlayNeighbours::hudRegistry()) hud->OnEnter();
}

void UILobbyRunState::OnExit() {
    if (IHudRegistry* hud = PlayNeighbours::hudRegistry()) hud->OnExit();
    if (Owner) Owner->RemoveSubStateImmediately<UIToastState>();
    if (Owner) Owner->RemoveSubStateImmediately<UITutorialState>();
    BaseUIState::OnExit();
}

void UILobbyRunState::OnEvent(Tessary::EventMessage* msg) {
    BaseUIState::OnEvent(msg);
    if (msg == nullptr) return;
    if (msg->Msg == EventName::UI::OpenUIPopCheat) {
        if (UI::UIPopCheatParam::Allowed()) (void)AddSinglePopup(Tessary::StateClass::Of<UI::UIPopCheatState>());
    } else if (msg->Msg == EventName::UI::OpenUIPopConfirmYesOrNo)
        (void)AddSinglePopup(Tessary::StateClass::Of<UI::UIPopConfirmYesOrNoState>(), msg->InParams);
    else if (msg->Msg == EventName::UI::OpenUIPopNotification)
        (void)AddSinglePopup(Tessary::StateClass::Of<UI::UIPopNotificationState>(), msg->InParams);
    if (IHudRegistry* hud = PlayNeighbours::hudRegistry()) hud->OnEvent(msg);
}
