/*
 * Switches the screen to a rush mode and back: top bar and camera on entry, the reverse on exit.
 * SetParams supplies the world key that CreateModel later hands to the model, so it must run
 * before Spawn. OnEnter does not spawn the building; that is left to a caller of Spawn.
 */
#include "events/RushSubState.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/State/UIStateManager.h"
#include "flow/PoolManager.h"
#include "flow/PoolName.h"
#include "flow/WorldHolder.h"
#include "platform/engine/Transform.h"
#include "tables/TopBarType.h"
#include "world/CameraManager.h"
#include "world/Rush.h"

namespace SubState {

namespace {

// Null when there is no world holder or its rush transform is gone; callers must test for both
// through this one result.
platform::Transform* RushHolder() {
    WorldHolder* holder = WorldHolder::In();
    return holder != nullptr ? holder->rush.get() : nullptr;
}

}  // namespace

void RushSubState::SetParams(Tessary::IEventParamPtr stateParams) {
    BaseGameSubState::SetParams(std::move(stateParams));
    // Cleared first, so that a key from an earlier entry does not linger when the new parameter
    // holds no string.
    worldKey.clear();
    (void)Tessary::TryCast(StateParams, worldKey);
}

void RushSubState::OnEnter() {
    BaseGameSubState::OnEnter();
    Tessary::UIStateManager::Send(EventName::UI::OnSwitchingTopBar, TopBarType::Rush);
    platform::Transform* holder = RushHolder();
    if (CameraManager* camera = CameraManager::In(); camera != nullptr && holder != nullptr) {
        camera->ImmediatelyMoveToRush(holder->position());
    }
}

void RushSubState::OnExit() {
    // Drops the reference only; this method does not despawn the building.
    rush = nullptr;
    if (CameraManager* camera = CameraManager::In()) camera->ImmediatelyMoveLobby();
    Tessary::UIStateManager::Send(EventName::UI::OnSwitchingTopBar, TopBarType::MainLobby);
    BaseGameSubState::OnExit();
}

std::unique_ptr<UnitModel> RushSubState::CreateModel(Rush& unit) const {
    return std::make_unique<RushModel>(&unit, MODEL_KEY, worldKey);
}

Rush* RushSubState::Spawn(const std::string& templateName) {
    platform::Transform* holder = RushHolder();
    if (holder == nullptr) {
        LogEx::E(Log::to, "{0}: the world has no rush holder", templateName);
        return nullptr;
    }
    auto* building = PoolManager::Spawn<Rush>(templateName, PoolName::Actor, holder);
    if (building == nullptr) {
        LogEx::E(Log::to, "{0}: no such rush building in {1}", templateName, PoolName::Actor);
        return nullptr;
    }
    // The model is built from the spawned object, so it can only be made after the pool has
    // answered. Spawn does not store the building in rush; the caller gets the pointer.
    building->OnEnter(CreateModel(*building));
    building->Activate(holder->position());
    return building;
}

}  // namespace SubState
