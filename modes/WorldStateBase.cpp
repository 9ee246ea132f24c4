/*
 * Runs a world from entry to exit. SetParams resets the state to idle and makes the factory
 * controller; OnEnter enters the parts and starts the WorldStartCo routine, which later sets the
 * state to run and so lets OnUpdate step units and HUD. Messages go through HandleEvent, then to
 * the units, and those that change income mark the cached values dirty. Neighbours such as the
 * tutorial or the unit registry are looked up at each use rather than held, and when one is absent
 * its step is skipped. OnExit tears the parts down and kills the routines still running.
 */
#include "modes/WorldStateBase.h"

#include <optional>

#include "Tessary/Config/GameConfig.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventParam.h"
#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/Routine/YieldCache.h"
#include "Tessary/State/GameStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Util/Util.h"
#include "flow/CachedDataManager.h"
#include "flow/FlowNeighbours.h"
#include "flow/IPlayerState.h"
#include "rules/PlayNeighbours.h"
#include "flow/PoolManager.h"
#include "flow/RuntimeDataManager.h"
#include "flow/SoundManager.h"
#include "platform/engine/Object.h"
#include "platform/engine/Timing.h"
#include "rules/CondiManager.h"
#include "rules/IDiscountPackage.h"
#include "rules/IOfflineReward.h"
#include "rules/ITutorialFlow.h"
#include "rules/IUnlockFlow.h"
#include "rules/IWorldRules.h"
#include "rules/Offline.h"
#include "rules/QuestManager.h"
#include "ui/lobby/UIPopReviewParam.h"
#include "tables/World.h"
#include "ui/hud/IHudRegistry.h"
#include "ui/lobby/UIManager.h"
#include "ui/lobby/UIPopPackageParam.h"
#include "ui/progression/UIPopNewWorldRewardParam.h"
#include "ui/progression/UIPopUserLvUpParam.h"
#include "ui/progression/UIPopWorldMapRenewalParam.h"
#include "userdata/Quests.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"
#include "rules/IFactoryController.h"
#include "rules/IUnitRegistry.h"

WorldStateBase::WorldStateBase(WorldStartParams start) : start_(start) {}
WorldStateBase::~WorldStateBase() = default;

void WorldStateBase::SetParams(Tessary::IEventParamPtr stateParams) {
    BaseGameSubStateT::SetParams(stateParams);
    // The model must have the key before the world is entered, because worldKey() reads it from
    // there.
    EnsureModel()->SetParams(stateParams);
    state = State::idle;
    // Cleared before the factory controller is made, since its absence may be the first thing the
    // new entry reports.
    missing_.clear();
    facCon = PlayNeighbours::MakeFactoryController();
    if (!facCon) Missing("factory controller");
}

void WorldStateBase::OnEnter() {
    BaseGameSubStateT::OnEnter();
    if (View() == nullptr) LogEx::E(Log::App, "The world scene carries no WorldView; the world runs on its model");
    if (facCon) facCon->OnEnter();
    OnEnterController();
    if (IUnitRegistry* units = PlayNeighbours::unitRegistry()) {
        units->OnEnter();
    } else {
        Missing("unit registry");
    }
    QuestManager::In()->curWorld = worldKey();
    // Started once the controller and the units have entered, because the routine builds the
    // factories through facCon. The handle is kept so that OnExit can kill it.
    worldStartHandler = platform::Timing::RunCoroutine(WorldStartCo());
    // The routine waits 0.1, 0.1 and 0.5 seconds before it first reaches StartWorldSound, so this
    // snapshot holds for about 0.7 seconds until "Unpaused" replaces it.
    if (SoundManager* sound = SoundManager::Instance()) sound->SetSnapShot(SoundManager::SNAPSHOT_EXIT);
}

void WorldStateBase::OnExit() {
    if (ITutorialFlow* tutorial = PlayNeighbours::tutorial()) tutorial->OnExitWorld();
    if (IPlayerState* player = FlowNeighbours::playerState()) player->RestoreProductToScrap();
    if (SoundManager* sound = SoundManager::Instance()) sound->StopBgm();
    if (Owner != nullptr) Owner->RemoveSubStateImmediately<SubState::Offline>();
    // The reverse of the entry order: what OnEnterController set up after the factory controller
    // goes before it.
    OnExitController();
    if (facCon) facCon->OnExit();
    // Both routines work on this object, the offline one through a captured this, so neither may
    // be left running once the world is gone.
    if (worldStartHandler.IsRunning()) platform::Timing::KillCoroutines(worldStartHandler);
    if (offlinePop_.IsRunning()) platform::Timing::KillCoroutines(offlinePop_);
    PoolManager::OnExit();
    if (IUnitRegistry* units = PlayNeighbours::unitRegistry()) units->OnExit();
    BaseGameSubStateT::OnExit();
}

void WorldStateBase::OnUpdate() {
    BaseGameSubStateT::OnUpdate();
    if (state != State::run) return;
    if (IUnitRegistry* units = PlayNeighbours::unitRegistry()) units->Process();
    if (IHudRegistry* hud = PlayNeighbours::hudRegistry()) hud->Process();
}

namespace {

// The world's messages after which the line produces or earns differently: factory level-ups and purchases, staff
// slots, managers placed, taken off or levelled, pets, factory packages.
bool ChangesIncome(const std::string& name) {
    // std::string compares with these by content, not by address. A new message that alters income
    // has to be listed here, or the cached values stay unmarked after it.
    for (const char* changing :
         {EventName::World::FactoryLvUp, EventName::World::BuyFactory, EventName::World::SpawnStaff,
          EventName::World::SpawnManager, EventName::World::RemoveManager, EventName::UI::ManagerLvUp,
          EventName::UI::PetLvUp, EventName::World::PlacementPet, EventName::World::BuyFactoryPackage}) {
        if (name == changing) return true;
    }
    return false;
}

}  // namespace

void WorldStateBase::OnEvent(Tessary::EventMessage* msg) {
    BaseGameSubStateT::OnEvent(msg);
    // The base gets even a null message; from here on the message is dereferenced.
    if (msg == nullptr) return;
    (void)HandleEvent(msg);
    if (IUnitRegistry* units = PlayNeighbours::unitRegistry()) units->OnEvent(msg);
    // After the units took the change in, so the next read of the estimate sees their new stats.
    if (!ChangesIncome(msg->Msg)) return;
    if (CachedDataManager* cached = CachedDataManager::In()) cached->SetDirty();
}

bool WorldStateBase::HandleEvent(Tessary::EventMessage* msg) {
    const std::string& name = msg->Msg;
    if (name == EventName::World::BuyFactory) {
        // Runs before OnEvent hands the same message to the units. BuyFactory is also in the
        // ChangesIncome list, so the cached values are marked dirty after both.
        if (facCon) facCon->AddNewFactory(worldKey());
    } else if (name == EventName::World::OnStopFacotry) {
        // OnUpdate steps nothing from now on, and a pending offline offer drops itself when it
        // falls due. The teardown itself is left to OnExit.
        state = State::exit;
    } else if (name == EventName::Offline::ActivatedApp) {
        OnActivatedApp();
    } else {
        // False tells an override that calls this first, as WorldState does, to go on to its own
        // messages.
        return false;
    }
    return true;
}

// Coming back to the game offers the offline reward a second later. One offer is pending at a time, and it is
// asked again when it is due, since the world may have stopped or the popup opened meanwhile.
void WorldStateBase::OnActivatedApp() {
    // A second return while the timer runs leaves it alone: coming back at 0 and again at 0.6
    // seconds gives one offer, due at 1 second and not at 1.6.
    if (state != State::run || offlinePop_.IsRunning() || !IsOfflineRewardRcvable()) return;
    offlinePop_ = Tessary::Util::WaitSecond(
        [this] {
            if (state != State::run || !IsOfflineRewardRcvable()) return;
            // The close callback is empty because nothing waits for this popup, unlike the one in
            // the start-up routine.
            if (IOfflineReward* offline = PlayNeighbours::offlineReward()) offline->PopOfflineReward(worldKey(), {});
        },
        1.0f, platform::Segment::Update);
}

WorldView* WorldStateBase::GetView() { return platform::Object::FindObjectOfType<WorldView>(); }

const std::string& WorldStateBase::worldKey() const {
    // The result is a reference, so the fallback for a world without a model must outlive the
    // call; hence the static.
    static const std::string none;
    return Model() != nullptr ? Model()->worldKey : none;
}

void WorldStateBase::LockScreen(bool isLock) const {
    if (UIManager* ui = UIManager::Instance()) ui->ToggleScrenLock(isLock);
}

void WorldStateBase::ArriveOrRefill(bool isNewWorld) const {
    if (isNewWorld) {
        // The arrival is recorded before the message goes out, so its listeners run after the user
        // data was told.
        User::OnArrivedNewWorld(worldKey());
        Tessary::UIStateManager::Send(EventName::UI::OnArrivedNewWorld);
    } else if (UserData::UserDataCore* core = User::data(); core != nullptr && core->quests()) {
        core->quests()->RefillQuest(worldKey());
    }
}

void WorldStateBase::EnterWorldCondition() {
    CondiManager* conditions = CondiManager::In();
    if (conditions == nullptr) {
        Missing("condition manager");
        return;
    }
    conditions->EnterWorld(worldKey());
}

platform::Coroutine WorldStateBase::StartUnlockDisplay() {
    IUnlockFlow* unlocks = PlayNeighbours::unlocks();
    if (unlocks == nullptr) {
        Missing("unlock manager");
        // An empty handle does not count as running, so the start-up routine goes on without
        // waiting.
        return {};
    }
    return platform::Timing::RunCoroutine(unlocks->UnlockDisplayCo(UnlockDisplayState::WorldEnter));
}

void WorldStateBase::AddOfflineState() {
    if (Owner == nullptr) return;
    (void)Owner->AddSubStateImmediately<SubState::Offline>(
        Tessary::EventParam<>::Share(Tessary::EventParam<>::Create(worldKey())));
}

// True implies that an offline reward is registered. The start-up routine relies on this when it
// calls PopOfflineReward right afterwards without a null check, with no yield in between.
bool WorldStateBase::IsOfflineRewardRcvable() {
    IOfflineReward* offline = PlayNeighbours::offlineReward();
    if (offline == nullptr) {
        Missing("offline reward");
        return false;
    }
    return offline->IsOfflineRewardRcvable(worldKey());
}

bool WorldStateBase::IsTutorialPlaying() {
    ITutorialFlow* tutorial = PlayNeighbours::tutorial();
    if (tutorial == nullptr) {
        Missing("tutorial manager");
        // False ends the start-up routine's wait at once; true would hold it there for good.
        return false;
    }
    return tutorial->isPlaying();
}

void WorldStateBase::Save() const { (void)User::Save(); }

void WorldStateBase::Missing(const char* what) {
    // insert gives false in second for a name already in the set, so "tutorial manager", which
    // several steps can report, is logged once until SetParams clears the set.
    if (!missing_.insert(what).second) return;
    LogEx::W(Log::App, std::string("No ") + what + " is registered; the world offers nothing of it");
}

bool WorldStateBase::IsChapterChanged(const std::string& worldKey) {
    const std::string prev = Tables::World::GetPrevWorld(worldKey);
    // The first world has no previous key, so there is no chapter to compare with.
    if (prev.empty()) return false;
    // If the previous world lies in chapter A and this one in B, the result is true and the map
    // opens as NextChapter; with both in A it opens as NextWorld.
    return Tables::World::GetChapter(prev) != Tables::World::GetChapter(worldKey);
}

void WorldStateBase::StartWorldSound() {
    SoundManager* sound = SoundManager::Instance();
    if (sound == nullptr) return;
    // Replaces the exit snapshot that OnEnter set on the same master level.
    sound->SetSnapShot(SoundManager::SNAPSHOT_UNPAUSED);
    PlayWorldBgm(*sound);
    sound->SetSnapShot("Sfx", SoundManager::SNAPSHOT_WORLD);
    sound->SetSnapShot("Bgm", SoundManager::SNAPSHOT_WORLD);
}

platform::Routine WorldStateBase::WorldStartCo() {
    const WorldStartParams p = start_;
    // A copy, since worldKey() returns a reference into the model and this routine lives across
    // many frames.
    const std::string key = worldKey();
    const GameConfig* config = p.arrivalPopups ? GameConfig::Instance() : nullptr;
    const platform::WaitForSeconds& tenth = Tessary::YieldCache::WaitForSeconds(0.1f);
    const platform::WaitForSeconds& half = Tessary::YieldCache::WaitForSeconds(0.5f);
    const platform::WaitForSeconds& quarter = Tessary::YieldCache::WaitForSeconds(0.25f);

    // The world is built behind the screen lock.
    LockScreen(true);
    co_yield tenth;
    if (facCon) facCon->GenerateFactories(key);
    co_yield tenth;
    if (facCon) facCon->MoveContainer();
    co_yield half;

    if (p.soundBeforeArrival) StartWorldSound();
    if (p.runAfterOffline) CachedDataManager::In()->SetDirty();
    // Read once: arriving clears the mark, and the later steps ask what it was.
    const bool isNewWorld = [&key] {
        UserData::UserDataCore* core = User::data();
        return core != nullptr && core->world() && core->world()->IsNewWorld(key);
    }();
    ArriveOrRefill(isNewWorld);
    LockScreen(false);
    if (!p.soundBeforeArrival) {
        StartWorldSound();
        // Set ahead of the half-second wait on this path; the assignment further down gives the
        // same value again on both paths.
        RuntimeDataManager::In()->curWorldkey = key;
        co_yield half;
    }

    if (p.arrivalPopups) {
        // The world map travels to a newly reached world.
        if (isNewWorld && config != nullptr && !config->SkipChangeMap && key != config->StartWorldKey) {
            using ShowType = UIPopWorldMapRenewalParam::ShowType;
            // The flag is shared by the popup's callback and the wait's condition, so it stays
            // valid whichever of the two is destroyed first.
            const Flag closed =
                RequestPopup(EventName::UI::OpenUIPopWorldMapRenewal,
                             UIPopWorldMapRenewalParam::Create(
                                 IsChapterChanged(key) ? ShowType::NextChapter : ShowType::NextWorld, key));
            const platform::WaitUntil mapClosed = UntilSet(closed);
            co_yield mapClosed;
            co_yield nullptr;
        }

        // The level-up and the world's entry rewards. The popups show the rewards; both are paid, with the mark
        // that they were, once the last has closed, so a quit in between pays neither twice.
        IWorldRules* rules = PlayNeighbours::worldRules();
        if (rules == nullptr) Missing("world rules");
        if (rules != nullptr && rules->IsRcvableWorldEnterReward(key)) {
            const Flag lvUpClosed = RequestPopup(EventName::UI::OpenUIPopUserLvUp, UIPopUserLvUpParam::Create());
            const platform::WaitUntil lvUp = UntilSet(lvUpClosed);
            co_yield lvUp;
            co_yield nullptr;
            // Without a table row no reward popup is shown, but the receive call below still runs.
            if (const Tessary::Table::TableWorldData* row = Tables::World::Get(key)) {
                const RewardInfo rewards[] = {row->worldEnterRewardInfo_1, row->worldEnterRewardInfo_2};
                // Presence is judged by the reward key, not by the amount. With an empty first key
                // and a filled second one, index 0 is skipped and a single popup shows.
                const bool present[] = {!row->rewardKeyWorldEnter_1().empty(), !row->rewardKeyWorldEnter_2().empty()};
                for (int i = 0; i < 2; ++i) {
                    if (!present[i]) continue;
                    const Flag closed =
                        RequestPopup(EventName::UI::OpenUIPopNewWorldReward,
                                     UIPopNewWorldRewardParam::Create(rewards[i].key, rewards[i].amount));
                    const platform::WaitUntil rewardClosed = UntilSet(closed);
                    co_yield rewardClosed;
                    co_yield quarter;
                }
            }
            rules->ReceiveWorldEnterReward(key);
        }

        // A review request on the worlds that ask for one.
        if (isNewWorld && rules != nullptr && rules->IsShowReview(key)) {
            const Flag closed = RequestPopup(EventName::UI::OpenUIReview, UIPopReviewParam::Create(key));
            const platform::WaitUntil reviewClosed = UntilSet(closed);
            co_yield reviewClosed;
            co_yield tenth;
        }
    }

    // What the earlier worlds opened is taken as passed, then the unlocks of this entry are shown.
    RuntimeDataManager::In()->curWorldkey = key;
    if (p.arrivalPopups) {
        if (ITutorialFlow* tutorial = PlayNeighbours::tutorial()) {
            tutorial->SkipAllPassedWorld(key);
        } else {
            Missing("tutorial manager");
        }
        // An absent unlock flow is not reported here, because StartUnlockDisplay reports it a few
        // steps later.
        if (IUnlockFlow* unlocks = PlayNeighbours::unlocks()) unlocks->UnlockAllPassed(key);
    }
    EnterWorldCondition();
    const platform::Coroutine display = StartUnlockDisplay();
    // The handle is captured by value, so the condition does not depend on the local variable.
    const platform::WaitUntil displayed([display] { return !display.IsRunning(); });
    if (display.IsRunning()) co_yield displayed;
    if (p.shortPauses) co_yield tenth;

    if (p.arrivalPopups) {
        std::optional<std::string> package;
        if (IDiscountPackage* shop = PlayNeighbours::discountPackage()) {
            package = shop->GetDiscountPackage();
        } else {
            Missing("discount package");
        }
        // No value and an empty key both mean that there is no package to show.
        if (package && !package->empty()) {
            const Flag closed = RequestPopup(EventName::UI::OpenUIPopPackage, UIPopPackageParam::Create(*package));
            const platform::WaitUntil packageClosed = UntilSet(closed);
            co_yield packageClosed;
            co_yield tenth;
        }
    }

    if (!p.runAfterOffline) {
        // On this path units and HUD are already being stepped during the quarter second below and
        // while the offline popup is open.
        state = State::run;
        co_yield quarter;
        CachedDataManager::In()->SetDirty();
    }
    // Added whether or not a reward is due; OnExit removes it again.
    AddOfflineState();
    // With the default parameters a new world stops at the first test and gets no popup. With
    // offlineOnlyForKnownWorld off, a new world passes it and the reward itself decides.
    if ((!p.offlineOnlyForKnownWorld || !isNewWorld) && IsOfflineRewardRcvable()) {
        // The flag is made by hand because the offline reward opens its own popup and takes a
        // plain callback, so RequestPopup does not fit.
        const Flag closed = std::make_shared<bool>(false);
        PlayNeighbours::offlineReward()->PopOfflineReward(key, Setter(closed));
        const platform::WaitUntil offlineClosed = UntilSet(closed);
        co_yield offlineClosed;
        if (p.shortPauses) co_yield tenth;
    }

    // The world runs; its tutorials play; the arrival is saved.
    if (p.runAfterOffline) state = State::run;
    if (ITutorialFlow* tutorial = PlayNeighbours::tutorial()) {
        tutorial->PlayWorldEnterTutorial();
    } else {
        Missing("tutorial manager");
    }
    if (p.awaitTutorials) {
        // The condition is asked anew at each co_yield, so one object serves both waits, first for
        // the world-enter tutorial and then for the event-open one.
        const platform::WaitWhile tutorialPlays([this] { return IsTutorialPlaying(); });
        co_yield tutorialPlays;
        co_yield tenth;
        if (ITutorialFlow* tutorial = PlayNeighbours::tutorial()) tutorial->TryShowEventOpenTutorial();
        co_yield tutorialPlays;
        co_yield tenth;
    }
    // Reached only if OnExit has not killed the routine before; with awaitTutorials set, that is
    // after both tutorial waits have ended.
    Save();
}
