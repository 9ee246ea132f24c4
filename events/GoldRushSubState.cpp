/*
 * Runs the gold rush stage: entering raises the shared rush flag and spawns the building, leaving
 * undoes that and brings the main world music back. The building is held in rush and may be
 * absent, so each use checks it.
 */
#include "events/GoldRushSubState.h"

#include "Tessary/Event/EventName.h"
#include "flow/RuntimeDataManager.h"
#include "flow/SoundManager.h"
#include "world/GoldRush.h"

namespace SubState {

namespace {

constexpr const char* BGM_WORLD_MAIN = "Sound_BGM_WorldMain";

}  // namespace

void GoldRushSubState::OnEnter() {
    RushSubState::OnEnter();
    if (RuntimeDataManager* runtime = RuntimeDataManager::In()) runtime->isEnterRush = true;
    // Stays null if the spawned unit is not a GoldRush.
    rush = dynamic_cast<GoldRush*>(Spawn(GoldRush::TEMPLATE));
}

void GoldRushSubState::OnExit() {
    if (Rush* building = rush.get()) building->OnExit();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBgm(BGM_WORLD_MAIN);
    if (RuntimeDataManager* runtime = RuntimeDataManager::In()) runtime->isEnterRush = false;
    // The base leaves last, mirroring OnEnter, where it enters first.
    RushSubState::OnExit();
}

void GoldRushSubState::OnEvent(Tessary::EventMessage* msg) {
    if (msg != nullptr && msg->Msg == EventName::Rush::OnRefreshRushManagerSlot) {
        if (Rush* building = rush.get()) building->OnRefreshView();
    }
    // The base receives every message, including the refresh handled above.
    RushSubState::OnEvent(msg);
}

std::unique_ptr<UnitModel> GoldRushSubState::CreateModel(Rush& unit) const {
    return std::make_unique<GoldRushModel>(&unit, GoldRush::MODEL_KEY, worldKey);
}

}  // namespace SubState
