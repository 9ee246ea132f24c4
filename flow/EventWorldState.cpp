/*
 * Runs the event world's screen on top of WorldStateBase: it drives the background controller on
 * entry and exit, restores the right music when a story or the pachinko closes, and plays the
 * timed opening of the world. The opening builds the factories behind a locked screen, then
 * unlocks it, shows the unlocks, pays the offline reward and ends with the tutorial and a save.
 * SetParams has to come before the enter call, since it makes the background controller.
 */
#include "flow/EventWorldState.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/Routine/YieldCache.h"
#include "flow/CachedDataManager.h"
#include "flow/PlayNeighbours.h"
#include "flow/RuntimeDataManager.h"
#include "flow/SoundManager.h"
#include "rules/IOfflineReward.h"
#include "rules/ITutorialFlow.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"
#include "world/IBackgroundController.h"
#include "world/IFactoryController.h"

EventWorldState::EventWorldState() = default;
EventWorldState::~EventWorldState() = default;

void EventWorldState::SetParams(Tessary::IEventParamPtr stateParams) {
    WorldStateBase::SetParams(stateParams);
    backCon = PlayNeighbours::MakeBackgroundController();
    if (!backCon) Missing("background controller");
}

void EventWorldState::OnEnterController() {
    if (backCon) backCon->OnEnter(Model()->worldType());
}

void EventWorldState::OnExitController() {
    if (backCon) backCon->OnExit();
}

bool EventWorldState::HandleEvent(Tessary::EventMessage* msg) {
    // The base state sees each message first; what it handles never reaches the music switch
    // below.
    if (WorldStateBase::HandleEvent(msg)) return true;
    const std::string& name = msg->Msg;
    if (name != EventName::Sound::OnCloseStory && name != EventName::Sound::OnClosePachinko) return false;
    SoundManager* sound = SoundManager::Instance();
    // The message counts as handled even when there is no sound to switch.
    if (sound == nullptr) return true;
    if (RuntimeDataManager::In()->IsPlayingPachinko()) {
        sound->SetSnapShot("Bgm", SoundManager::SNAPSHOT_PACHINKO);
        sound->SetSnapShot("Sfx", SoundManager::SNAPSHOT_PACHINKO);
        sound->PlayBgm("Sound_BGM_Pachinko");
    } else {
        sound->SetSnapShot("Bgm", SoundManager::SNAPSHOT_WORLD);
        sound->SetSnapShot("Sfx", SoundManager::SNAPSHOT_WORLD);
        sound->PlayBgm(Model()->worldType());
    }
    return true;
}

platform::Routine EventWorldState::WorldStartCo() {
    // The key is copied once, so every step after a wait still works on the world this routine
    // began with.
    const std::string key = worldKey();
    const platform::WaitForSeconds& tenth = Tessary::YieldCache::WaitForSeconds(0.1f);
    const platform::WaitForSeconds& half = Tessary::YieldCache::WaitForSeconds(0.5f);
    const platform::WaitForSeconds& quarter = Tessary::YieldCache::WaitForSeconds(0.25f);

    LockScreen(true);
    co_yield tenth;
    if (facCon) facCon->GenerateFactories(key);
    co_yield tenth;
    if (facCon) facCon->MoveContainer();
    co_yield half;

    UserData::UserDataCore* core = User::data();
    // True only when the user data is there, holds its worlds and reports this key as new.
    ArriveOrRefill(core != nullptr && core->world() && core->world()->IsNewWorld(key));
    LockScreen(false);
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->SetSnapShot(SoundManager::SNAPSHOT_UNPAUSED);
        sound->PlayBgm(Model()->worldType());
        sound->SetSnapShot("Sfx", SoundManager::SNAPSHOT_WORLD);
        sound->SetSnapShot("Bgm", SoundManager::SNAPSHOT_WORLD);
    }
    // GameManager files the off time under this key when the application quits, so it changes only
    // once the world has been set up.
    RuntimeDataManager::In()->curWorldkey = key;
    co_yield half;

    EnterWorldCondition();
    const platform::Coroutine display = StartUnlockDisplay();
    // The handle is captured by value, so the condition does not depend on the local variable.
    const platform::WaitUntil displayed([display] { return !display.IsRunning(); });
    if (display.IsRunning()) co_yield displayed;

    // The event world runs behind its offline popup, which a newly reached event world gets too.
    state = State::run;
    co_yield quarter;

    CachedDataManager::In()->SetDirty();
    AddOfflineState();
    if (IsOfflineRewardRcvable()) {
        // The popup gets a setter for this shared flag, and the routine sleeps until the flag is
        // set, so the tutorial cannot start over an open popup.
        const Flag closed = std::make_shared<bool>(false);
        PlayNeighbours::offlineReward()->PopOfflineReward(key, Setter(closed));
        const platform::WaitUntil offlineClosed = UntilSet(closed);
        co_yield offlineClosed;
    }

    if (ITutorialFlow* tutorial = PlayNeighbours::tutorial()) {
        tutorial->PlayWorldEnterTutorial();
    } else {
        Missing("tutorial manager");
    }
    Save();
}
