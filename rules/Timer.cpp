/*
 * A coroutine wakes once per second and compares the present state of the booster, the event pass
 * and the discount with the state remembered from earlier ticks, so their start and stop messages
 * go out on a change, while the plain refresh messages repeat. OnEnter fills the remembered states
 * before the coroutine starts. SetParams has to come before OnEnter, because the first booster
 * reading already uses worldType.
 */
#include "rules/Timer.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/Routine/YieldCache.h"
#include "Tessary/State/UIStateManager.h"
#include "core/broadcast/Broadcaster.h"
#include "platform/engine/Timing.h"
#include "Tessary/Log/LogEx.h"
#include "rules/CondiManager.h"
#include "userdata/ProgressNeighbours.h"
#include "userdata/RecordNeighbours.h"
#include "userdata/Pass.h"
#include "userdata/RushInfo.h"
#include "userdata/Shop.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"

namespace SubState {

namespace {

constexpr float TICK_SECONDS = 1.0f;
constexpr const char* BOOSTER_TARGET = "Booster";

// The event pass, the discount and the rush cards answer through the records' rules and tables (an event that ran
// out ends in the records as its clock is read); until those are registered the clocks are left alone rather than
// stopping every tick.
bool ProgressClocksAnswer() {
    return ProgressNeighbours::rules() != nullptr && ProgressNeighbours::tables() != nullptr &&
           RecordNeighbours::rules() != nullptr;
}

}  // namespace

void Timer::SetParams(Tessary::IEventParamPtr stateParams) {
    BaseGameSubState::SetParams(stateParams);
    WorldType type = WorldType::Main;
    // Parameters of another type select Main explicitly, so a state object entered again does not
    // keep the world of its previous entry.
    worldType = Tessary::TryCast(stateParams, type) ? type : WorldType::Main;
}

void Timer::OnEnter() {
    BaseGameSubState::OnEnter();
    if (UserData::UserDataCore* core = User::data()) {
        // A booster with 30 seconds left at entry is remembered as running, so the first change
        // reported is its stop when the remainder reaches 0.
        _hasBooster = core->world()->GetBoosterLeftSec(worldType) > 0;
        if (ProgressClocksAnswer()) {
            _passState = core->pass()->eventPass.GetState();
            _discountState = core->shop()->packDiscount.GetState();
        } else {
            // The remembered states stay as they were. If the records start to answer later, the
            // first tick compares against those: Waiting followed by Discounting then sends the
            // start message.
            LogEx::W(Log::Time, "the progress records cannot answer; the event, discount and rush clocks wait");
        }
    }
    timeCoHandler = platform::Timing::RunCoroutine(TimeCheckCo(this), platform::Segment::Update);
}

void Timer::OnExit() {
    platform::Timing::KillCoroutines(timeCoHandler);
    timeCoHandler = platform::Coroutine();
    BaseGameSubState::OnExit();
}

// The routine ends with OnExit, before the state goes, so the pointer never outlives it.
platform::Routine Timer::TimeCheckCo(Timer* self) {
    const auto& second = Tessary::YieldCache::WaitForSeconds(TICK_SECONDS);
    while (true) {
        // The wait precedes the tick, so the first comparison comes a second after entry and not
        // within OnEnter.
        co_yield second;
        self->Tick();
    }
}

void Timer::Tick() {
    // The refresh methods below use User::data() without a check of their own and rely on this
    // one.
    if (!User::data()) return;
    const bool clocks = ProgressClocksAnswer();
    RefreshBoosterTimer();
    RefreshAllTabNoti();
    if (clocks) RefreshEventState();
    RefreshExperimentPoint();
    if (clocks) RefreshGoldRush();
    if (clocks) RefreshPackageDiscount();
}

void Timer::RefreshBoosterTimer() {
    RaroroduVodize::Broadcaster<>::SendEvent(EventName::UI::RefreshBoosterTime,
                                             RaroroduVodize::TypeOfMessage::dontRequireReceiver);
    RefreshBoosterState();
}

// Compares only whether time is left, not how much: readings of 2, 1, 0 send one message, at 0. A
// booster recharged while it still runs changes nothing here.
void Timer::RefreshBoosterState() {
    const int left = User::data()->world()->GetBoosterLeftSec(worldType);
    const bool running = left > 0;
    if (running == _hasBooster) return;
    if (!running) {
        Tessary::EventStateManager::Send(EventName::World::OnStopBooster, worldType);
    } else {
        if (CondiManager* hub = CondiManager::In()) {
            hub->BroadCast(CondiCategory::ADS, BOOSTER_TARGET, CondiAction::Actived, CondiCheckType::Current, 1);
        }
        Tessary::EventStateManager::Send(EventName::World::OnChargeBooster, worldType);
    }
    _hasBooster = running;
}

void Timer::RefreshAllTabNoti() { Tessary::UIStateManager::Send(EventName::UI::OnRefreshAllTabNoti); }

void Timer::RefreshEventState() {
    const PassState state = User::data()->pass()->eventPass.GetState();
    // Leaves before _passState is updated, so a locked spell does not erase the last state seen:
    // Opened, Locked, Closed still sends the close message.
    if (state == PassState::Locked) return;
    Tessary::UIStateManager::Send(EventName::Event::REFRESH_EVENT_LEFT_TIME);
    if (state == _passState) return;
    // Only leaving Opened closes the pass. A later step from Rewardable to Closed is stored
    // without a message.
    if (_passState == PassState::Opened && (state == PassState::Rewardable || state == PassState::Closed)) {
        Tessary::EventStateManager::Send(EventName::Event::CLOSE_EVENT_PASS);
    }
    _passState = state;
}

void Timer::RefreshExperimentPoint() { Tessary::UIStateManager::Send(EventName::UI::OnRefreshExperimentPoint); }

void Timer::RefreshGoldRush() {
    // The card record is brought up to date before the button is told to redraw from it.
    User::data()->rushInfo()->RefreshRushCard(RushType::GoldRush);
    Tessary::UIStateManager::Send(EventName::UI::OnRefreshGoldRushQuickButton);
}

void Timer::RefreshPackageDiscount() {
    using State = UserData::PackageDiscount::State;
    const State state = User::data()->shop()->packDiscount.GetState();
    if (state == _discountState) return;
    // The states differ at this point, so at most one of the two messages goes out. A change in
    // which neither side is Discounting is only remembered.
    if (_discountState == State::Discounting) Tessary::UIStateManager::Send(EventName::UI::OnStopPackageDiscount);
    if (state == State::Discounting) Tessary::UIStateManager::Send(EventName::UI::OnStartPackageDiscount);
    _discountState = state;
}

}  // namespace SubState
