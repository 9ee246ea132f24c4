/*
 * Runs a cycle of waiting and spawning: a coroutine sleeps for the interval, then takes a drone
 * from the pool and starts its flight. The "OnStartDroneSpawnTimer" message begins the next wait,
 * while "DroneGen" skips the wait if no drone is out. The view found on entry supplies both the
 * parent and the flight poses.
 */
#include "ui/lobby/UIDroneSubState.h"

#include <string>

#include "Tessary/Event/IEventParamExtensions.h"
#include "flow/PoolManager.h"
#include "flow/PoolName.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Timing.h"
#include "platform/engine/YieldInstruction.h"
#include "rules/UnlockManager.h"
#include "tables/Define.h"
#include "ui/lobby/UIADDrone.h"
#include "ui/lobby/UIDroneSubStateView.h"

void UIDroneSubState::SetParams(Tessary::IEventParamPtr stateParams) {
    BaseUISubState::SetParams(stateParams);
    WorldType type = WorldType::Main;
    (void)Tessary::TryCast(StateParams, type);
    worldType = type;
}

void UIDroneSubState::OnEnter() {
    BaseUISubState::OnEnter();
    View = platform::WeakRef<UIDroneSubStateView>(platform::Object::FindObjectOfType<UIDroneSubStateView>());
    // While the advert is locked no wait starts here; the timer message can still start one later.
    if (UnlockManager::HasInstance() && UnlockManager::In()->IsUnlock(UnlockType::DroneAD)) OnStartSpwanDrone();
}

void UIDroneSubState::OnExit() {
    // The wait is stopped first, so it cannot spawn a drone after the state is left.
    if (droneSpwanHandler.IsRunning()) platform::Timing::KillCoroutines(droneSpwanHandler);
    if (UIADDrone* current = HasDrone() ? drone.get() : nullptr) current->OnExit();
    drone = nullptr;
    BaseUISubState::OnExit();
}

void UIDroneSubState::OnEvent(Tessary::EventMessage* msg) {
    if (msg != nullptr) {
        if (msg->Msg == "OnStartDroneSpawnTimer") {
            OnStartSpwanDrone();
        } else if (msg->Msg == "DroneGen" && !HasDrone()) {
            SpawnDrone();
        }
    }
    BaseUISubState::OnEvent(msg);
}

void UIDroneSubState::OnStartSpwanDrone() {
    // Replacing the running wait keeps a single timer; two would each spawn a drone, and only the
    // later one would be tracked.
    if (droneSpwanHandler.IsRunning()) platform::Timing::KillCoroutines(droneSpwanHandler);
    droneSpwanHandler = platform::Timing::RunCoroutine(CreatDrone());
}

float UIDroneSubState::droneSpwanDelay() const { return Tables::Define::GetNumber(INTERVAL_KEY); }

platform::Routine UIDroneSubState::CreatDrone() {
    drone = nullptr;
    co_yield platform::WaitForSeconds(droneSpwanDelay());
    SpawnDrone();
}

void UIDroneSubState::SpawnDrone() {
    UIDroneSubStateView* view = View.get();
    if (view == nullptr || !PoolManager::IsValid()) return;
    UIADDrone* spawned = PoolManager::Spawn<UIADDrone>(UIADDrone::TEMPLATE_NAME, PoolName::UI, view->transform());
    if (spawned == nullptr) return;
    drone = platform::WeakRef<UIADDrone>(spawned);
    spawned->OnEnter(worldType, view->poses);
}

bool UIDroneSubState::HasDrone() const {
    // A live reference is not enough: a drone that has been switched off counts as gone.
    const UIADDrone* current = drone.get();
    return current != nullptr && current->gameObject()->activeSelf();
}
