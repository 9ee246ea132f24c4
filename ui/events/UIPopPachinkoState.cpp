/*
 * Drives the pachinko popup and turns game and UI messages into calls on its view. Entering hides
 * the scene's screens and locks the popup through its parameter; leaving empties the view first
 * and shows the screens again at the end. Message payloads are unpacked by type, and a mismatch
 * drops the message.
 */
#include "ui/events/UIPopPachinkoState.h"

#include <string>

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/State/GameStateManager.h"
#include "ui/lobby/UIManager.h"

class PachinkoBall;

void UIPopPachinkoState::OnEnter() {
    Base::OnEnter();
    if (UIManager::IsValid()) UIManager::Instance()->ShowSceneScreens(false);
}

void UIPopPachinkoState::OnExit() {
    if (UIPopPachinkoView* view = View()) view->Leave();
    Base::OnExit();
    if (UIManager::IsValid()) UIManager::Instance()->ShowSceneScreens(true);
}

void UIPopPachinkoState::OnEnterModel() {
    Base::OnEnterModel();
    UIPopPachinkoParam* param = UIPopPachinkoParam::FromParams(StateParams);
    if (param == nullptr) param = UIPopPachinkoParam::Create();
    // Set on a passed-in parameter as well as a new one, so both ways of opening start locked.
    param->IsLockClose(true);
    Model()->OnEnter<UIPopPachinkoState>(param);
}

// The lock lives on the parameter; without a model or parameter the popup counts as unlocked.
bool UIPopPachinkoState::IsLockClose() {
    const UIPopPachinkoModel* model = Model();
    return model != nullptr && model->BaseParam != nullptr && model->BaseParam->IsLockClose();
}

// The base first: closing on "OnClosePachinkoGame" ends this state, so nothing may run after it.
void UIPopPachinkoState::OnEvent(Tessary::EventMessage* msg) {
    Base::OnEvent(msg);
    if (msg != nullptr) {
        UIPopPachinkoView* view = View();
        const std::string& name = msg->Msg;
        if (name == EventName::Event::OnEnterPachinkoBallRewardSlot) {
            std::string key;
            PachinkoBall* ball = nullptr;
            int ratio = 0;
            int slot = 0;
            // The payload order is key, ball, ratio, slot, while the view takes slot, ratio, key.
            // The ball is unpacked just to match the payload.
            if (view != nullptr && Tessary::TryCast(msg->InParams, key, ball, ratio, slot)) {
                view->OnPachinkoRewardEffect(slot, ratio, key);
            }
        } else if (name == EventName::Event::OnActiveTouchText) {
            bool on = false;
            if (view != nullptr && Tessary::TryCast(msg->InParams, on)) view->OnActivateTouchText(on);
        } else if (name == EventName::Event::PachinkoRefresh) {
            if (view != nullptr) view->ChangeTouchText();
        } else if (name == EventName::UI::OpenUIRewardBox) {
            // A reward box opening calls off a pending exit, with the same event and panel change
            // as the cancel button.
            Tessary::GameStateManager::Send(EventName::Event::OnClickCancelClose);
            if (view != nullptr) view->ShowReservationExit(false);
        } else if (name == EventName::UI::RefreshQuestProgress || name == EventName::UI::ReceiveQuestReward) {
            std::string key;
            if (view != nullptr && Tessary::TryCast(msg->InParams, key)) {
                if (name == EventName::UI::RefreshQuestProgress) {
                    view->RefreshQuestProgress(key);
                } else {
                    view->OnCompleteQuest(key);
                }
            }
        } else if (name == EventName::Event::OnCloseUIPachinkoGame) {
            if (UIPopPachinkoModel* model = Model(); model != nullptr && model->BaseParam != nullptr) {
                // Unlock before OnClose: that sends ClearPopup, which leaves a locked popup open.
                model->BaseParam->IsLockClose(false);
            }
            if (view != nullptr) view->OnClose();
        }
    }
}
