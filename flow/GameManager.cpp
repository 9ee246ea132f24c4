/*
 * Runs the player's session: tween setup, the login stamp and play-day count, the periodic saves
 * and play time, and the last save on losing focus or quitting. LogIn starts two endless routines
 * that look the player up afresh each round and skip their player work while there is none. The
 * language channel is shared by the whole program and is cleared through the singleton registry.
 */
#include "flow/GameManager.h"

#include "Tessary/Log/LogEx.h"
#include "Tessary/Routine/YieldCache.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "core/time/ConvertJsTime.h"
#include "core/time/TimeBase.h"
#include "core/time/TimeMan.h"
#include "flow/FlowNeighbours.h"
#include "flow/IPlayerState.h"
#include "flow/IUserPropertyLog.h"
#include "flow/RuntimeDataManager.h"
#include "rules/Offline.h"
#include "platform/tween/TweenRegistry.h"
#include "platform/tween/TweenSettings.h"

namespace {

void ClearLangChannel() { GameManager::langChannel().Clear(); }

void MarkUserProperties() {
    if (IUserPropertyLog* log = FlowNeighbours::userPropertyLog()) log->SetDirtyProperty();
}

}  // namespace

platform::EventChannel<ChangeLangEvent>& GameManager::langChannel() {
    static platform::EventChannel<ChangeLangEvent> channel;
    // The static makes the enrolment happen once, however often the channel is asked for.
    static const bool enrolled = (Tessary::SingletonRegistry::Enrol(&ClearLangChannel), true);
    (void)enrolled;
    return channel;
}

void GameManager::Init() {
    // Finished tweens are recycled and a tween on a destroyed target dies quietly; room for the busiest screens.
    platform::TweenSettings settings;
    settings.recycleAllByDefault = true;
    settings.useSafeMode = true;
    settings.tweenersCapacity = 1024;
    settings.sequencesCapacity = 256;
    platform::TweenRegistry::Init(settings);
}

// Each call starts its own pair of endless routines, so a second one would double the saves and
// the counted play time.
void GameManager::LogIn() {
    (void)StartCoroutine(SaveRoutine());
    (void)StartCoroutine(PlayTimeRoutine());
    if (IPlayerState* player = FlowNeighbours::playerState()) {
        const int64_t last = player->lastLogInTs();
        // Zero stands for no earlier login and counts as a new day. The test has to come before
        // the stamp below, which would otherwise make every login look like today's.
        if (last == 0 || IsNextDay(last)) player->AddPlayDay();
        player->lastLogInTs(TimeMan::NowJs());
    }
    MarkUserProperties();
}

// A login at 23:50 followed by one at 00:10 counts, because 23:50 lies before the midnight between
// them; 00:05 and then 23:00 does not.
bool GameManager::IsNextDay(int64_t lastLogInTs) {
    const platform::DateTime now = ConvertJsTime::ToDateTime(TimeMan::NowJs());
    const int64_t midnight = ConvertJsTime::ToJsTime(TimeBase::GetLastMidnight(now));
    return lastLogInTs < midnight;
}

platform::Routine GameManager::SaveRoutine() {
    for (;;) {
        // The wait comes first, so the first save falls one interval after login.
        co_yield Tessary::YieldCache::WaitForSeconds(SAVE_INTERVAL_SEC);
        if (IPlayerState* player = FlowNeighbours::playerState()) {
            // This goes before Save so that whatever it changes is part of the same save.
            player->SaveOnline(TimeMan::NowJs());
            player->Save();
        }
    }
}

platform::Routine GameManager::PlayTimeRoutine() {
    for (;;) {
        co_yield Tessary::YieldCache::WaitForSeconds(PLAY_TIME_INTERVAL_SEC);
        if (IPlayerState* player = FlowNeighbours::playerState()) player->AddPlayTimeMinute();
        MarkUserProperties();
    }
}

void GameManager::OnApplicationFocus(bool focused) {
    // Only losing the focus saves; gaining it does nothing here.
    if (focused) return;
    if (IPlayerState* player = FlowNeighbours::playerState()) player->Save();
}

void GameManager::OnApplicationQuit() {
    if (IPlayerState* player = FlowNeighbours::playerState()) {
        // The instance is checked first so that quitting does not create a manager just to read an
        // empty key.
        const RuntimeDataManager* runtime = RuntimeDataManager::HasInstance() ? RuntimeDataManager::In() : nullptr;
        const std::string worldKey = runtime != nullptr ? runtime->curWorldkey : std::string();
        if (!worldKey.empty()) {
            player->RestoreProductToScrap();
            // An open offline popup still shows the absence it pays; its off time stays.
            if (!SubState::Offline::isOpenedOfflineReward()) player->SaveTimeOff(worldKey);
        } else {
            LogEx::W(Log::to, "앱이 꺼지는데 오프라인 시간저장을 할 WorldKey 가 없습니다.");
        }
        // Saving last includes the restored scrap and the off time, and it also runs when no world
        // key was set.
        player->Save();
    } else {
        LogEx::W(Log::to, "앱이 꺼지는데 유저데이터가 null 입니다.");
    }
    MonoSingletonWithCreateDontDestory<GameManager>::OnApplicationQuit();
}
