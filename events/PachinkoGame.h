#pragma once

#include <vector>

#include "Tessary/State/BaseGameSubState.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/WeakRef.h"
#include "tables/BallType.h"

class PachinkoBall;
class PachinkoFactoryModel;
class PachinkoGameView;
class PachinkoPlayData;

namespace SubState {

// The pachinko board's game sub-state: it lives as long as an event world's pachinko factory, keeps the board
// hidden between games, and during a game drops paid balls (by hand, or by itself when the "PACHINKO_AUTO"
// preference is on), releases extra and free balls, pays the gift boxes and closes once no ball is left.
// Balls that fall off the board are swept every 5 s while a game plays. Its routines run on game time.
class PachinkoGame : public Tessary::BaseGameSubState {
public:
    static constexpr float ESCAPE_CHECK_SEC = 5.0f;
    static constexpr float DELAY_EXIT_SEC = 1.0f;

    platform::WeakRef<PachinkoFactoryModel> facModel;
    platform::WeakRef<PachinkoGameView> machineView;
    std::vector<platform::WeakRef<PachinkoBall>> _pachinkoBalls;  // in spawn order
    bool IsReservationExit = false;
    platform::Coroutine autoGenCo;
    platform::Coroutine delayExitCo;
    platform::Coroutine ballCheckCo;

    // "EVENT_BALLDROP_TIME" of the Define table, in seconds.
    static float spawnSpeed();

    void OnEnter() override;
    void OnExit() override;
    void OnEvent(Tessary::EventMessage* msg) override;

    bool IsPlaying() const;
    const std::vector<platform::WeakRef<PachinkoBall>>& balls() const { return _pachinkoBalls; }

    // A paid drop: one ball of the player's, then the main ball and the chance of extra ones.
    void SpawnBall();
    void OnClickSpawnBall();
    void OnSpawnMultipleBall(int count, BallType type);
    platform::Vector2 GetRandBallPos(float distance, int idx) const;
    void RemoveBall(PachinkoBall* ball);
    void StopAutoDrop();
    // Closes at once only when no ball is on the board.
    void _ImmediatelyCloseGame();

private:
    void _OpenGame();
    void _CloseGame();
    void _TryCloseWithReservation();
    void _ReserveClose();
    void _CancelClose();
    void SetAutoDrop();
    void UpgradeBall();
    PachinkoBall* TakeBall();
    void RecycleBalls();
    void OnEnterRewardSlot(Tessary::EventMessage* msg);
    void StartSweep();
    void Stop(platform::Coroutine& run);
    float Chance(int stat) const;

    platform::Routine AutoGenCo();
    platform::Routine DelayExitCo();
    platform::Routine CheckEscapeBallCo();

    bool open_ = false;
};

}  // namespace SubState
