/*
 * Drives the arrival in the main world as one coroutine, WorldStartCo, which builds the factories
 * behind the screen lock, then opens each due popup and waits for it to close before going on. The
 * state becomes run only near the end, so the base class processes no units or HUD until then.
 * HandleEvent adds the story and rush messages to those the base handles. Rules, tutorial, unlocks
 * and shop are fetched through PlayNeighbours when needed, and an absent one only skips its own
 * step.
 */
#include "flow/WorldState.h"

#include <optional>

#include "Tessary/Config/GameConfig.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventParam.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/FSM/StateClass.h"
#include "Tessary/Routine/YieldCache.h"
#include "Tessary/State/UIStateManager.h"
#include "flow/CachedDataManager.h"
#include "flow/PlayNeighbours.h"
#include "flow/RuntimeDataManager.h"
#include "flow/SoundManager.h"
#include "rules/IDiscountPackage.h"
#include "rules/IOfflineReward.h"
#include "rules/ITutorialFlow.h"
#include "rules/IUnlockFlow.h"
#include "rules/IWorldRules.h"
#include "services/UIPopReviewParam.h"
#include "tables/World.h"
#include "ui/lobby/UIPopPackageParam.h"
#include "ui/progression/UIPopNewWorldRewardParam.h"
#include "ui/progression/UIPopUserLvUpParam.h"
#include "ui/progression/UIPopWorldMapRenewalParam.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"
#include "world/IFactoryController.h"

namespace {

constexpr const char* BGM_WORLD_MAIN = "Sound_BGM_WorldMain";

void WorldSound(bool withMusic) {
    SoundManager* sound = SoundManager::Instance();
    if (sound == nullptr) return;
    if (withMusic) sound->PlayBgm(BGM_WORLD_MAIN);
    // This overload names the mixer first, so effects and music are switched separately.
    sound->SetSnapShot("Sfx", SoundManager::SNAPSHOT_WORLD);
    sound->SetSnapShot("Bgm", SoundManager::SNAPSHOT_WORLD);
}

bool IsNewWorld(const std::string& worldKey) {
    UserData::UserDataCore* core = User::data();
    return core != nullptr && core->world() && core->world()->IsNewWorld(worldKey);
}

}  // namespace

bool WorldState::IsChapterChanged(const std::string& worldKey) {
    const std::string prev = Tables::World::GetPrevWorld(worldKey);
    if (prev.empty()) return false;
    return Tables::World::GetChapter(prev) != Tables::World::GetChapter(worldKey);
}

bool WorldState::HandleEvent(Tessary::EventMessage* msg) {
    // The base goes first; a message it takes never reaches the names below.
    if (WorldStateBase::HandleEvent(msg)) return true;
    const std::string& name = msg->Msg;
    if (name == EventName::Sound::OnCloseStory) {
        if (SoundManager* sound = SoundManager::Instance()) {
            sound->SetSnapShot("Sfx", SoundManager::SNAPSHOT_WORLD);
            sound->SetSnapShot("Bgm", SoundManager::SNAPSHOT_WORLD);
            sound->PlayBgm(BGM_WORLD_MAIN);
        }
    } else if (name == EventName::World::OnMoveRush) {
        Tessary::StateClass type;
        // The sender passes the class of the sub-state to open, so this code need not know the
        // rush screen. A parameter of another type or an invalid class opens nothing, yet the
        // message still counts as handled.
        if (Tessary::TryCast(msg->InParams, type) && type.IsValid()) {
            (void)Tessary::UIStateManager::Instance()->AddSubState(
                type, Tessary::EventParam<>::Share(Tessary::EventParam<>::Create(worldKey())));
        }
    } else if (name == EventName::World::OnExitRush) {
        Tessary::StateClass type;
        if (Tessary::TryCast(msg->InParams, type) && type.IsValid()) {
            Tessary::UIStateManager::Instance()->RemoveSubState(type.type());
        }
    } else {
        return false;
    }
    return true;
}

platform::Routine WorldState::WorldStartCo() {
    // A copy, because worldKey() returns a reference into the model and this routine spans many
    // frames.
    const std::string key = worldKey();
    const GameConfig* config = GameConfig::Instance();
    const platform::WaitForSeconds& tenth = Tessary::YieldCache::WaitForSeconds(0.1f);
    const platform::WaitForSeconds& half = Tessary::YieldCache::WaitForSeconds(0.5f);
    const platform::WaitForSeconds& quarter = Tessary::YieldCache::WaitForSeconds(0.25f);

    // 1-4: the world is built behind the screen lock.
    LockScreen(true);
    co_yield tenth;
    if (facCon) facCon->GenerateFactories(key);
    co_yield tenth;
    if (facCon) facCon->MoveContainer();
    co_yield half;

    if (SoundManager* sound = SoundManager::Instance()) sound->SetSnapShot(SoundManager::SNAPSHOT_UNPAUSED);
    WorldSound(true);
    // The factories have just been generated, so figures cached before them no longer hold.
    CachedDataManager::In()->SetDirty();
    // Read once: arriving clears the mark, and the later steps ask what it was.
    const bool isNewWorld = IsNewWorld(key);
    ArriveOrRefill(isNewWorld);
    LockScreen(false);

    // 5: the world map travels to a newly reached world.
    if (isNewWorld && config != nullptr && !config->SkipChangeMap && key != config->StartWorldKey) {
        using ShowType = UIPopWorldMapRenewalParam::ShowType;
        const Flag closed =
            RequestPopup(EventName::UI::OpenUIPopWorldMapRenewal,
                         UIPopWorldMapRenewalParam::Create(
                             IsChapterChanged(key) ? ShowType::NextChapter : ShowType::NextWorld, key));
        // The wait is a named local, so it lives in the coroutine's frame for as long as the
        // routine is suspended on it.
        const platform::WaitUntil mapClosed = UntilSet(closed);
        co_yield mapClosed;
        co_yield nullptr;
    }

    // 6: the level-up and the world's entry rewards. The popups show the rewards; both are paid, with the mark that
    // they were, once the last has closed, so a quit in between pays neither twice.
    IWorldRules* rules = PlayNeighbours::worldRules();
    if (rules == nullptr) Missing("world rules");
    // Not tied to isNewWorld: arriving has already cleared that mark, so after a quit during these
    // popups only this check brings them back at the next start.
    if (rules != nullptr && rules->IsRcvableWorldEnterReward(key)) {
        const Flag lvUpClosed = RequestPopup(EventName::UI::OpenUIPopUserLvUp, UIPopUserLvUpParam::Create());
        const platform::WaitUntil lvUp = UntilSet(lvUpClosed);
        co_yield lvUp;
        co_yield nullptr;
        if (const Tessary::Table::TableWorldData* row = Tables::World::Get(key)) {
            // Copied out of the row, so the loop does not go back to the table between its waits.
            const RewardInfo rewards[] = {row->worldEnterRewardInfo_1, row->worldEnterRewardInfo_2};
            const bool present[] = {!row->rewardKeyWorldEnter_1().empty(), !row->rewardKeyWorldEnter_2().empty()};
            for (int i = 0; i < 2; ++i) {
                // A world may fill none, one or both reward keys. With only the second filled, i =
                // 0 is skipped and a single popup shows rewards[1].
                if (!present[i]) continue;
                const Flag closed = RequestPopup(EventName::UI::OpenUIPopNewWorldReward,
                                                 UIPopNewWorldRewardParam::Create(rewards[i].key, rewards[i].amount));
                const platform::WaitUntil rewardClosed = UntilSet(closed);
                co_yield rewardClosed;
                co_yield quarter;
            }
        }
        // Also reached when the row is missing or both keys are empty, so this call does not
        // depend on a reward popup having been shown.
        rules->ReceiveWorldEnterReward(key);
    }

    // 7: a review request on the worlds that ask for one.
    if (isNewWorld && rules != nullptr && rules->IsShowReview(key)) {
        const Flag closed = RequestPopup(EventName::UI::OpenUIReview, UIPopReviewParam::Create(key));
        const platform::WaitUntil reviewClosed = UntilSet(closed);
        co_yield reviewClosed;
        co_yield tenth;
    }

    // 8: what the earlier worlds opened is taken as passed, then the unlocks of this entry are shown.
    RuntimeDataManager::In()->curWorldkey = key;
    if (ITutorialFlow* tutorial = PlayNeighbours::tutorial()) {
        tutorial->SkipAllPassedWorld(key);
    } else {
        Missing("tutorial manager");
    }
    if (IUnlockFlow* unlocks = PlayNeighbours::unlocks()) unlocks->UnlockAllPassed(key);
    EnterWorldCondition();
    const platform::Coroutine display = StartUnlockDisplay();
    const platform::WaitUntil displayed([display] { return !display.IsRunning(); });
    // Asked before waiting, so a display that is already over, or the default handle returned
    // without an unlock manager, costs no extra wait.
    if (display.IsRunning()) co_yield displayed;
    co_yield tenth;

    // 9: a discount package.
    std::optional<std::string> package;
    if (IDiscountPackage* shop = PlayNeighbours::discountPackage()) {
        package = shop->GetDiscountPackage();
    } else {
        Missing("discount package");
    }
    // No value and an empty key both mean that there is nothing to offer.
    if (package && !package->empty()) {
        const Flag closed = RequestPopup(EventName::UI::OpenUIPopPackage, UIPopPackageParam::Create(*package));
        const platform::WaitUntil packageClosed = UntilSet(closed);
        co_yield packageClosed;
        co_yield tenth;
    }

    // 10: the offline earnings; a newly reached world has had no time away.
    AddOfflineState();
    if (!isNewWorld && IsOfflineRewardRcvable()) {
        const Flag closed = std::make_shared<bool>(false);
        // offlineReward() needs no check here: IsOfflineRewardRcvable has just returned true,
        // which it cannot do without one, and nothing yields in between.
        PlayNeighbours::offlineReward()->PopOfflineReward(key, Setter(closed));
        const platform::WaitUntil offlineClosed = UntilSet(closed);
        co_yield offlineClosed;
        co_yield tenth;
    }

    // 11-13: the world runs; its tutorials play; the arrival is saved.
    state = State::run;
    // One wait serves both tutorials, since it asks IsTutorialPlaying afresh each time. It
    // captures this state, and OnExit kills the routine, so the wait does not outlive the visit.
    const platform::WaitWhile tutorialPlays([this] { return IsTutorialPlaying(); });
    if (ITutorialFlow* tutorial = PlayNeighbours::tutorial()) tutorial->PlayWorldEnterTutorial();
    co_yield tutorialPlays;
    co_yield tenth;
    if (ITutorialFlow* tutorial = PlayNeighbours::tutorial()) tutorial->TryShowEventOpenTutorial();
    co_yield tutorialPlays;
    co_yield tenth;
    // Reached only after both tutorial waits; leaving the world earlier kills the routine before
    // this save.
    Save();
}
