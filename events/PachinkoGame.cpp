/*
 * Runs a pachinko game from opening to closing, driven by the messages that reach OnEvent. Every
 * ball enters _pachinkoBalls through TakeBall and leaves it when it is paid, swept off the board
 * or recycled at closing. That list decides when the game may end: a reserved close waits until it
 * is empty and then for a short delay. Three coroutines on Owner handle automatic drops, the sweep
 * and the delayed close; their handles go through Stop, so at most one of each kind runs.
 */
#include "events/PachinkoGame.h"

#include <algorithm>
#include <exception>

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/State/GameStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "core/Rands.h"
#include "events/Logic_Pachinko.h"
#include "events/PachinkoBall.h"
#include "events/PachinkoGameView.h"
#include "events/PachinkoPlayData.h"
#include "flow/PoolManager.h"
#include "flow/PoolName.h"
#include "platform/engine/Transform.h"
#include "platform/engine/YieldInstruction.h"
#include "kinds/Contents.h"
#include "tables/Define.h"
#include "userdata/Asset.h"
#include "kinds/AssetKind.h"
#include "userdata/LocalDataSetting.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "world/CameraManager.h"
#include "world/PachinkoFactoryModel.h"
#include "kinds/STAT.h"

namespace SubState {

namespace {

// Without user data this is 0, which SpawnBall treats as having nothing to drop.
int BallsHeld() {
    UserData::UserDataCore* core = User::data();
    return core != nullptr && core->asset() ? core->asset()->Get(AssetKind::PachinkoBall) : 0;
}

void Cameras(bool pachinko) {
    if (CameraManager* camera = CameraManager::In()) {
        camera->ToggleMainCam(!pachinko);
        camera->TogglePachinkoCam(pachinko);
    }
}

}  // namespace

float PachinkoGame::spawnSpeed() {
    static const std::string key = "EVENT_BALLDROP_TIME";
    return Tables::Define::GetNumber(key);
}

// The board is spawned once for the whole stay of the sub-state, not per game; the view hides
// itself until a game opens. Without a model in the parameters facModel is not set here, and with
// none set Chance is 0.
void PachinkoGame::OnEnter() {
    BaseGameSubState::OnEnter();
    PachinkoFactoryModel* model = nullptr;
    if (Tessary::TryCast(StateParams, model)) facModel = model;
    machineView = PoolManager::Spawn<PachinkoGameView>("PachinkoGameView", PoolName::Actor, nullptr);
    if (PachinkoGameView* view = machineView.get()) view->OnEnter();
}

void PachinkoGame::OnExit() {
    Stop(autoGenCo);
    Stop(delayExitCo);
    // The order below matters: closing still needs machineView, and the balls sit under the view's
    // ball holder, so they go back to the pool before the board does.
    Stop(ballCheckCo);
    // Leaving the world during a game closes it first: cameras back, balls pooled, analytics sent.
    if (IsPlaying()) _CloseGame();
    if (PachinkoGameView* view = machineView.get()) view->OnExit();
    machineView = nullptr;
    BaseGameSubState::OnExit();
}

bool PachinkoGame::IsPlaying() const { return open_; }

void PachinkoGame::OnEvent(Tessary::EventMessage* msg) {
    if (msg != nullptr) {
        const std::string& name = msg->Msg;
        if (name == EventName::Event::OnOpenPachinkoGame) {
            // A second start would empty the play record and stack a second locked popup.
            if (IsPlaying()) {
                LogEx::W(Log::Pachinko, "PachinkoGameStart while a game plays is ignored");
            } else {
                _OpenGame();
            }
        } else if (name == EventName::Event::OnClickDropBall) {
            OnClickSpawnBall();
        } else if (name == EventName::Event::ToggleDropType) {
            SetAutoDrop();
        } else if (name == EventName::Event::OnReservationClose) {
            _TryCloseWithReservation();
        } else if (name == EventName::Event::OnClickCancelClose) {
            _CancelClose();
        } else if (name == EventName::Event::OnForceClosePachinkoGame) {
            _CloseGame();
        } else if (name == EventName::Event::OnEnterPachinkoBallRewardSlot) {
            OnEnterRewardSlot(msg);
        } else if (name == EventName::Event::OnPachinkoRewardSkill) {
            BallType type = BallType::X1;
            int count = 0;
            if (Tessary::TryCast(msg->InParams, type, count)) OnSpawnMultipleBall(count, type);
        } else if (name == EventName::Event::ChangeScrollReward) {
            std::string key;
            if (Tessary::TryCast(msg->InParams, key)) {
                if (PachinkoGameView* view = machineView.get()) view->OnRefreshScrollingNowBox(key);
            }
        } else if (name == EventName::UI::RefreshAsset) {
            if (PachinkoGameView* view = machineView.get()) view->OnRefreshCountText();
        }
    }
    // The base gets every message, including null and those handled above.
    BaseGameSubState::OnEvent(msg);
}

void PachinkoGame::_OpenGame() {
    open_ = true;
    Cameras(true);
    if (PachinkoGameView* view = machineView.get()) {
        view->Toggle(true);
        view->OnRefresh();
    }
    Tessary::UIStateManager::Send(EventName::Event::OpenUIPopPachinko);
    // The play record starts before automatic dropping, because each paid ball is counted on it
    // through UseBall.
    if (PachinkoPlayData* play = PachinkoPlayData::Current()) play->OnStartPachinko();
    SetAutoDrop();
    StartSweep();
}

void PachinkoGame::_CloseGame() {
    Cameras(false);
    // Balls go straight back to the pool here, not through RemoveBall, so emptying the board does
    // not start another delayed close although IsReservationExit may still be set.
    RecycleBalls();
    StopAutoDrop();
    Stop(delayExitCo);
    Stop(ballCheckCo);
    IsReservationExit = false;
    if (PachinkoGameView* view = machineView.get()) view->Toggle(false);
    open_ = false;
    if (PachinkoPlayData* play = PachinkoPlayData::Current()) play->OnClosePachinko();
    Tessary::UIStateManager::Send(EventName::Event::OnCloseUIPachinkoGame);
}

void PachinkoGame::_ImmediatelyCloseGame() {
    if (_pachinkoBalls.empty()) _CloseGame();
}

void PachinkoGame::_TryCloseWithReservation() {
    if (_pachinkoBalls.empty()) {
        _CloseGame();
        return;
    }
    _ReserveClose();
}

void PachinkoGame::_ReserveClose() {
    // Set before the sweep: if the sweep removes the last ball, RemoveBall must already see the
    // reservation to start the delayed close.
    IsReservationExit = true;
    StartSweep();  // sweeps at once, then every 5 s
    StopAutoDrop();
}

void PachinkoGame::_CancelClose() {
    // A delay that is already running would otherwise close the game within a second of the
    // cancel.
    Stop(delayExitCo);
    IsReservationExit = false;
    SetAutoDrop();
}

void PachinkoGame::SetAutoDrop() {
    // Any running loop is stopped first, so repeated calls never leave two loops dropping balls.
    // The preference is read on the next line, so it must be stored before ToggleDropType is sent.
    StopAutoDrop();
    if (!LocalDataSetting::pachinkoAuto() || Owner == nullptr) return;
    autoGenCo = Owner->StartCoroutine(AutoGenCo());
}

void PachinkoGame::StopAutoDrop() { Stop(autoGenCo); }

platform::Routine PachinkoGame::AutoGenCo() {
    for (;;) {
        // With no ball held this does nothing and the loop goes on, so dropping resumes by itself
        // once the player has balls again. The interval is read anew each round.
        SpawnBall();
        const platform::WaitForSeconds wait(spawnSpeed());
        co_yield wait;
    }
}

void PachinkoGame::OnClickSpawnBall() {
    // While automatic dropping is on, a tap drops nothing; the loop alone spends balls.
    if (!LocalDataSetting::pachinkoAuto()) SpawnBall();
}

void PachinkoGame::SpawnBall() {
    if (BallsHeld() < 1) return;
    User::SubAsset(AssetKind::PachinkoBall, 1, Contents::Pachinko);
    Tessary::UIStateManager::Send(EventName::UI::RefreshAsset);
    Tessary::UIStateManager::Send(EventName::Event::OnActiveTouchText, false);
    if (PachinkoGameView* view = machineView.get()) view->OnRefreshCountText();
    UpgradeBall();
    // The two bonus rolls are independent, so one paid ball can put 1 + 2 + 4 = 7 on the board.
    // Bonus balls cost nothing, and UseBall still counts a single ball.
    if (Rands::PercentF(Chance(static_cast<int>(STAT::FM_TripleDrop)))) OnSpawnMultipleBall(2, BallType::X1);
    if (Rands::PercentF(Chance(static_cast<int>(STAT::FM_BigDrop)))) OnSpawnMultipleBall(4, BallType::X1);
    if (PachinkoPlayData* play = PachinkoPlayData::Current()) play->UseBall();
}

float PachinkoGame::Chance(int stat) const {
    const PachinkoFactoryModel* model = facModel.get();
    if (model == nullptr) return 0.0f;
    // Turns a fraction into the percentage that PercentF is given: a stat of 0.05 becomes 5.
    return static_cast<float>(model->GetStatBig(static_cast<STAT>(stat)) * Tessary::BigNum(100));
}

PachinkoBall* PachinkoGame::TakeBall() {
    PachinkoGameView* view = machineView.get();
    if (view == nullptr) return nullptr;
    PachinkoBall* ball = PoolManager::Spawn<PachinkoBall>("PachinkoBall", PoolName::Actor, view->ballHolder.get());
    // Listed as soon as it is spawned, before Activate, since a ball outside the list is neither
    // paid nor swept.
    if (ball != nullptr) _pachinkoBalls.emplace_back(ball);
    return ball;
}

void PachinkoGame::UpgradeBall() {
    PachinkoGameView* view = machineView.get();
    PachinkoBall* ball = TakeBall();
    if (ball == nullptr || view == nullptr) return;
    BallType type = BallType::X1;
    // X3 is rolled first and X2 only if that fails, so the X2 chance applies to the remainder: at
    // 10 and 20 percent the outcome is X3 10, X2 0.9 x 20 = 18 and X1 72 percent.
    if (Rands::PercentF(Chance(static_cast<int>(STAT::FM_GreatDrop)))) {
        type = BallType::X3;
    } else if (Rands::PercentF(Chance(static_cast<int>(STAT::FM_DubbleDrop)))) {
        type = BallType::X2;
    }
    const platform::Transform* launcher = view->ballContainer.get();
    ball->Activate(launcher != nullptr ? launcher->localPosition() : platform::Vector3(), type);
}

platform::Vector2 PachinkoGame::GetRandBallPos(float distance, int idx) const {
    const PachinkoGameView* view = machineView.get();
    const float offset = view != nullptr ? view->offset : PachinkoGameView::DEFAULT_OFFSET;
    const platform::Transform* launcher = view != nullptr ? view->ballContainer.get() : nullptr;
    // The middle of strip `idx` plus a random shift of up to half a strip, so the ball lands
    // somewhere within its own strip.
    const float x = (distance * static_cast<float>(idx) - offset) + distance / 2.0f +
                    Rands::Range(-distance / 2.0f, distance / 2.0f);
    return {x, launcher != nullptr ? launcher->localPosition().y : 0.0f};
}

void PachinkoGame::OnSpawnMultipleBall(int count, BallType type) {
    if (count < 1) return;
    const PachinkoGameView* view = machineView.get();
    const float offset = view != nullptr ? view->offset : PachinkoGameView::DEFAULT_OFFSET;
    // The launcher's range, -offset to offset, is split into `count` equal strips with one ball
    // each. With an offset of 0.4 and 4 balls a strip is 0.2 wide: ball 0 falls between -0.4 and
    // -0.2, ball 3 between 0.2 and 0.4. The check above also keeps a count of 0 out of this
    // division.
    const float w = 2.0f * offset / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        PachinkoBall* ball = TakeBall();
        if (ball == nullptr) return;
        const platform::Vector2 at = GetRandBallPos(w, i);
        ball->Activate(platform::Vector3(at.x, at.y, 0.0f), type);
    }
}

void PachinkoGame::OnEnterRewardSlot(Tessary::EventMessage* msg) {
    // Read in place: the message holds its tuple until this returns, so the key needs no copy.
    const auto* hit =
        Tessary::EventParamDetail::ExactOrNull<std::string, PachinkoBall*, int, int>(msg->InParams.get());
    if (hit == nullptr) return;
    const std::string& key = hit->item1;
    PachinkoBall* ball = hit->item2;
    const int ratio = hit->item3;
    // Only a ball of this game pays, and only once: it leaves the list as it is paid.
    const auto it = std::find_if(_pachinkoBalls.begin(), _pachinkoBalls.end(),
                                 [ball](const platform::WeakRef<PachinkoBall>& b) { return b.get() == ball; });
    // A reference to a destroyed ball reads as null and would match a null `ball`, so null is
    // refused separately.
    if (ball == nullptr || it == _pachinkoBalls.end()) return;
    try {
        Logic_Pachinko::ProcessPachinkoReward(key, ratio);
    } catch (const std::exception& e) {
        // Authored rows; the ball still leaves the board.
        LogEx::E(Log::Pachinko, "The pachinko prize {0} could not be paid: {1}", key, std::string(e.what()));
    }
    // A skill prize can add balls to the list and so invalidate `it`; RemoveBall therefore
    // searches again.
    RemoveBall(ball);
}

void PachinkoGame::RemoveBall(PachinkoBall* ball) {
    const auto it = std::find_if(_pachinkoBalls.begin(), _pachinkoBalls.end(),
                                 [ball](const platform::WeakRef<PachinkoBall>& b) { return b.get() == ball; });
    if (it == _pachinkoBalls.end()) return;
    // Taken off the list before it is pooled, so a second hit by the same ball finds no entry and
    // pays nothing.
    _pachinkoBalls.erase(it);
    ball->OnExit();
    if (!_pachinkoBalls.empty()) return;
    Tessary::UIStateManager::Send(EventName::Event::OnActiveTouchText, !IsReservationExit);
    if (IsReservationExit && Owner != nullptr) {
        // The delay starts over, so it counts from the moment the board last became empty.
        Stop(delayExitCo);
        delayExitCo = Owner->StartCoroutine(DelayExitCo());
    }
}

platform::Routine PachinkoGame::DelayExitCo() {
    const platform::WaitForSeconds wait(DELAY_EXIT_SEC);
    co_yield wait;
    // The handle is cleared first because _CloseGame stops delayExitCo, which would be this very
    // routine.
    delayExitCo = {};
    // A ball dropped during the delay keeps the game open; its own removal starts the next delay.
    if (_pachinkoBalls.empty()) _CloseGame();
}

void PachinkoGame::StartSweep() {
    Stop(ballCheckCo);
    if (Owner != nullptr) ballCheckCo = Owner->StartCoroutine(CheckEscapeBallCo());
}

platform::Routine PachinkoGame::CheckEscapeBallCo() {
    const platform::WaitForSeconds wait(ESCAPE_CHECK_SEC);
    for (;;) {
        // From the last ball to the first, as removing shortens the list.
        for (size_t i = _pachinkoBalls.size(); i-- > 0;) {
            // Checked again because a removal may have shortened the list by more than one entry.
            if (i >= _pachinkoBalls.size()) continue;
            PachinkoBall* ball = _pachinkoBalls[i].get();
            // The ball was destroyed elsewhere; its dead entry would keep the list from ever being
            // empty.
            if (ball == nullptr) {
                _pachinkoBalls.erase(_pachinkoBalls.begin() + static_cast<std::ptrdiff_t>(i));
            } else if (ball->IsEscapeBall()) {
                RemoveBall(ball);
            }
        }
        co_yield wait;
    }
}

void PachinkoGame::RecycleBalls() {
    // Iterating is fine here because the ball's OnExit does not touch the list.
    for (const platform::WeakRef<PachinkoBall>& ref : _pachinkoBalls) {
        if (PachinkoBall* ball = ref.get()) ball->OnExit();
    }
    _pachinkoBalls.clear();
}

void PachinkoGame::Stop(platform::Coroutine& run) {
    if (run && Owner != nullptr) Owner->StopCoroutine(run);
    // Cleared even when nothing was running, so stopping twice does no harm.
    run = {};
}

}  // namespace SubState
