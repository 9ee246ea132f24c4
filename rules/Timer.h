#pragma once

#include "Tessary/State/BaseGameSubState.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "userdata/PackageDiscount.h"
#include "userdata/PassState.h"
#include "kinds/WorldType.h"

namespace SubState {

// The play timer of one world kind: once a second of game time it drives the clocks kept as time stamps (the
// advert booster, the event pass, the tab notices, the experiment points, the rush cards, the discount package) and
// turns their changes into messages. The states remembered start from those read at entry, so a change made before
// entry sends nothing; while the game is paused no tick comes.
class Timer : public Tessary::BaseGameSubState {
public:
    // An EventParam<WorldType>: the world whose booster it watches.
    void SetParams(Tessary::IEventParamPtr stateParams) override;
    void OnEnter() override;
    void OnExit() override;

    WorldType worldType = WorldType::Main;

private:
    static platform::Routine TimeCheckCo(Timer* self);
    void Tick();
    void RefreshBoosterTimer();
    void RefreshBoosterState();
    void RefreshAllTabNoti();
    void RefreshEventState();
    void RefreshExperimentPoint();
    void RefreshGoldRush();
    void RefreshPackageDiscount();

    bool _hasBooster = false;
    PassState _passState = PassState::Locked;
    UserData::PackageDiscount::State _discountState = UserData::PackageDiscount::State::Waiting;
    platform::Coroutine timeCoHandler;
};

}  // namespace SubState
