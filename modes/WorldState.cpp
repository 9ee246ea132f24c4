/*
 * Adds two things to the shared world state: the sound settings put back when a story closes, and
 * a sub-state that the rush messages add and remove. A message goes to the base first, and one it
 * declines is compared here. The type of the added sub-state is remembered so that leaving the
 * world can still remove it.
 */
#include "modes/WorldState.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventParam.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/FSM/StateClass.h"
#include "Tessary/State/UIStateManager.h"
#include "flow/SoundManager.h"

namespace {

constexpr const char* BGM_WORLD_MAIN = "Sound_BGM_WorldMain";

}  // namespace

bool WorldState::HandleEvent(Tessary::EventMessage* msg) {
    if (WorldStateBase::HandleEvent(msg)) return true;
    const std::string& name = msg->Msg;
    if (name == EventName::Sound::OnCloseStory) {
        if (SoundManager* sound = SoundManager::Instance()) {
            sound->SetSnapShot("Sfx", SoundManager::SNAPSHOT_WORLD);
            sound->SetSnapShot("Bgm", SoundManager::SNAPSHOT_WORLD);
            PlayWorldBgm(*sound);
        }
    } else if (name == EventName::World::OnMoveRush) {
        Tessary::StateClass type;
        if (Tessary::TryCast(msg->InParams, type) && type.IsValid()) {
            (void)Tessary::UIStateManager::Instance()->AddSubState(
                type, Tessary::EventParam<>::Share(Tessary::EventParam<>::Create(worldKey())));
            rushState_ = type;
        }
    } else if (name == EventName::World::OnExitRush) {
        Tessary::StateClass type;
        if (Tessary::TryCast(msg->InParams, type) && type.IsValid()) {
            Tessary::UIStateManager::Instance()->RemoveSubState(type.type());
            rushState_ = Tessary::StateClass();
        }
    } else {
        return false;
    }
    return true;
}

void WorldState::OnExit() {
    // Still valid only when no exit message followed the move message, so a rush that already
    // ended is not removed a second time.
    if (rushState_.IsValid()) {
        if (Tessary::UIStateManager* ui = Tessary::UIStateManager::Instance())
            ui->RemoveSubStateImmediately(rushState_.type());
        rushState_ = Tessary::StateClass();
    }
    // The base exit comes last, after the sub-state this class added is gone.
    WorldStateBase::OnExit();
}

void WorldState::PlayWorldBgm(SoundManager& sound) { sound.PlayBgm(BGM_WORLD_MAIN); }
