/*
 * Turns world messages into a one-speaker rule. A start message supplies a box and a reason, and
 * _speeker remembers the box last told to talk until a complete message clears it.
 */
#include "rules/ManagerTalkState.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "userdata/User.h"
#include "userdata/UserConfig.h"
#include "userdata/UserDataCore.h"
#include "rules/IManagerTalkBox.h"

namespace SubState {

void ManagerTalkState::OnEvent(Tessary::EventMessage* msg) {
    BaseGameSubState::OnEvent(msg);
    if (msg == nullptr) return;
    if (msg->Msg == EventName::World::OnStartManagerTalk) {
        IManagerTalkBox* box = nullptr;
        ManagerTalkType type = ManagerTalkType::Appear;
        // A message whose parameters are not a box and a talk type is ignored.
        if (Tessary::TryCast(msg->InParams, box, type)) OnStartManagerTalk(box, type);
    } else if (msg->Msg == EventName::World::OnCompleteManagerTalk) {
        _speeker.reset();
    }
}

void ManagerTalkState::OnStartManagerTalk(IManagerTalkBox* box, ManagerTalkType type) {
    UserData::UserDataCore* data = User::data();
    if (box == nullptr || data == nullptr || !data->userConfig()->manTalk) return;
    switch (type) {
        case ManagerTalkType::Appear:
            // A new manager interrupts whoever is talking; with nobody talking it waits for its own turn.
            if (_speeker == nullptr) return;
            // The old box is stopped before the new one is stored, so a completion message raised
            // during the stop cannot clear the newcomer.
            _speeker->OnStopTalk();
            box->OnStartTalk();
            _speeker = box;
            return;
        case ManagerTalkType::Attack:
        case ManagerTalkType::Action:
            // The request is dropped, not queued: it does not play once the current bubble ends.
            if (_speeker != nullptr) return;
            box->OnStartTalk();
            _speeker = box;
            return;
    }
}

}  // namespace SubState
