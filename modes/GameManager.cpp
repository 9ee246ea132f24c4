/*
 * Keeps the player's records current and stored from log-in to quit. LogIn starts two endless
 * coroutines, one that saves and one that counts play minutes; losing the focus and quitting save
 * outside that rhythm. The player's state is looked up afresh through FlowNeighbours at each use
 * and skipped while there is none, so the routines may run without it.
 */
#include "modes/GameManager.h"

#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "Tessary/Log/LogEx.h"
#include "Tessary/Routine/YieldCache.h"
#include "core/time/ConvertJsTime.h"
#include "core/time/TimeBase.h"
#include "core/time/TimeMan.h"
#include "flow/FlowNeighbours.h"
#include "flow/IPlayerState.h"
#include "flow/IUserPropertyLog.h"
#include "flow/RuntimeDataManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/ScreenCapture.h"
#include "platform/time/WallClock.h"
#include "platform/tween/TweenRegistry.h"
#include "platform/tween/TweenSettings.h"
#include "rules/Offline.h"

namespace {

// Flags the properties as changed and sends nothing itself; without a log it does nothing.
void MarkUserProperties() {
    if (IUserPropertyLog* log = FlowNeighbours::userPropertyLog()) log->SetDirtyProperty();
}

}  // namespace

platform::EventChannel<ChangeLangEvent>& GameManager::langChannel() { return LanguageChannel::Get(); }

void GameManager::Init() {
    // Finished tweens are recycled and a tween on a destroyed target dies quietly; room for the busiest screens.
    platform::TweenSettings settings;
    settings.recycleAllByDefault = true;
    settings.useSafeMode = true;
    settings.tweenersCapacity = 1024;
    settings.sequencesCapacity = 256;
    platform::TweenRegistry::Init(settings);
}

// Call it once per session: a second call would start a second pair of routines and count each
// minute twice.
void GameManager::LogIn() {
    (void)StartCoroutine(SaveRoutine());
    (void)StartCoroutine(PlayTimeRoutine());
    if (IPlayerState* player = FlowNeighbours::playerState()) {
        const int64_t last = player->lastLogInTs();
        // The old stamp has to be read before it is overwritten below. 0 means that no log-in is
        // recorded, which counts as a new day.
        if (last == 0 || IsNextDay(last)) player->AddPlayDay();
        player->lastLogInTs(TimeMan::NowJs());
    }
    MarkUserProperties();
}

bool GameManager::IsNextDay(int64_t lastLogInTs) {
    const platform::DateTime now = ConvertJsTime::ToDateTime(TimeMan::NowJs());
    // A log-in at 23:50 followed by one at 00:10 is a new day; a stamp exactly at midnight belongs
    // to the day that starts there.
    const int64_t midnight = ConvertJsTime::ToJsTime(TimeBase::GetLastMidnight(now));
    return lastLogInTs < midnight;
}

platform::Routine GameManager::SaveRoutine() {
    for (;;) {
        // The wait comes first, so the first save falls one interval after log-in.
        co_yield Tessary::YieldCache::WaitForSeconds(SAVE_INTERVAL_SEC);
        if (IPlayerState* player = FlowNeighbours::playerState()) {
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

void GameManager::CaptureScreenShot() {
    if (!platform::Input::GetKeyDown(platform::KeyCode::S) || !platform::Input::GetKey(platform::KeyCode::LeftAlt)) {
        return;
    }
    (void)platform::ScreenCapture::CaptureScreenshot(
        ScreenShotPath(platform::WallClock::Current().UtcNow().ToLocalTime()));
}

std::string GameManager::ScreenShotPath(const platform::DateTime& localNow) {
    std::error_code ec;
    const std::filesystem::path cwd = std::filesystem::current_path(ec);
    // For 5 March 2024, 07:08:09, the name ends in "_20240305-070809.png"; the zero padding keeps
    // the files of one product in time order.
    return fmt::format("{}/../Screenshots/{}_{:04}{:02}{:02}-{:02}{:02}{:02}.png", cwd.string(),
                       platform::Application::productName(), localNow.Year(), localNow.Month(), localNow.Day(),
                       localNow.Hour(), localNow.Minute(), localNow.Second());
}

void GameManager::OnApplicationFocus(bool focused) {
    if (focused) return;
    if (IPlayerState* player = FlowNeighbours::playerState()) player->Save();
}

void GameManager::OnApplicationQuit() {
    if (IPlayerState* player = FlowNeighbours::playerState()) {
        // No runtime manager leaves the key empty, so the off time is skipped but the records are
        // still saved.
        const RuntimeDataManager* runtime = RuntimeDataManager::HasInstance() ? RuntimeDataManager::In() : nullptr;
        const std::string worldKey = runtime != nullptr ? runtime->curWorldkey : std::string();
        if (!worldKey.empty()) {
            player->RestoreProductToScrap();
            // An open offline popup still shows the absence it pays; its off time stays.
            if (!SubState::Offline::isOpenedOfflineReward()) player->SaveTimeOff(worldKey);
        } else {
            LogEx::W(Log::to, "앱이 꺼지는데 오프라인 시간저장을 할 WorldKey 가 없습니다.");
        }
        // Saving comes last, so that the restored scrap and the off time are part of what is
        // stored.
        player->Save();
    } else {
        LogEx::W(Log::to, "앱이 꺼지는데 유저데이터가 null 입니다.");
    }
    MonoSingletonWithCreateDontDestory<GameManager>::OnApplicationQuit();
}
