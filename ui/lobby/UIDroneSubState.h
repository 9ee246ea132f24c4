#pragma once

#include "Tessary/State/BaseUISubState.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"
#include "kinds/WorldType.h"

class UIADDrone;
class UIDroneSubStateView;

// Sends an advert drone across the lobby or the event world's screen every "ADS_DRONE_INTERVAL" seconds once
// the drone advert is unlocked; each crossing's end schedules the next.
class UIDroneSubState : public Tessary::BaseUISubState {
public:
    static constexpr const char* INTERVAL_KEY = "ADS_DRONE_INTERVAL";

    // A WorldType parameter names the world whose adverts the drones offer; without one, the main world.
    void SetParams(Tessary::IEventParamPtr stateParams) override;
    void OnEnter() override;
    void OnExit() override;
    void OnEvent(Tessary::EventMessage* msg) override;

    // Starts the wait for the next drone again.
    void OnStartSpwanDrone();
    float droneSpwanDelay() const;
    bool IsWaiting() const { return droneSpwanHandler.IsRunning(); }

    platform::WeakRef<UIADDrone> drone;
    WorldType worldType = WorldType::Main;
    platform::WeakRef<UIDroneSubStateView> View;

private:
    platform::Routine CreatDrone();
    void SpawnDrone();
    // Whether the drone last spawned is still out on its flight.
    bool HasDrone() const;
    platform::Coroutine droneSpwanHandler;
};
