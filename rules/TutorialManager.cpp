/*
 * Several triggers pick a tutorial key and pass it to PlayTutorial, which asks the UI state to
 * start it. A key is waiting while it is neither in the saved played record nor in
 * runtimePlayedTutorials, the list of those started in this process. World-enter tutorials take a
 * detour: OnCondiChanged keeps the key, PlayWorldEnterTutorial starts it later, and OnExitWorld
 * drops it.
 */
#include "rules/TutorialManager.h"

#include <algorithm>

#include "Tessary/Config/GameConfig.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/State/UIStateManager.h"
#include "rules/Logic_Manager.h"
#include "rules/UnlockManager.h"
#include "tables/TableTutorialData.h"
#include "tables/Tutorial.h"
#include "tables/World.h"
#include "userdata/Asset.h"
#include "userdata/IRecordRules.h"
#include "userdata/LaboratoryInfo.h"
#include "userdata/PlayInfo.h"
#include "userdata/RecordNeighbours.h"
#include "userdata/ResearchInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

UserData::PlayInfo* Play() {
    UserData::UserDataCore* core = User::data();
    return core ? core->playInfo().get() : nullptr;
}

Tessary::BigNum Counter(const CondiInfo& info) {
    const UserData::PlayInfo* play = Play();
    return play ? play->progress.Get(info) : Tessary::BigNum();
}

}  // namespace

bool TutorialManager::SkipAll() {
    const GameConfig* config = GameConfig::Instance();
    return config && config->SkipTutorial;
}

bool TutorialManager::IsPlayed(const std::string& tutorialKey) {
    const UserData::PlayInfo* play = Play();
    // Without user data the answer is false, so the tutorial counts as not played.
    return play && play->IsPlayedTutorial(tutorialKey);
}

bool TutorialManager::IsRuntimePlayed(const std::string& tutorialKey) const {
    return std::find(runtimePlayedTutorials.begin(), runtimePlayedTutorials.end(), tutorialKey) !=
           runtimePlayedTutorials.end();
}

bool TutorialManager::IsWaiting(const std::string& tutorialKey) const {
    return !IsPlayed(tutorialKey) && !IsRuntimePlayed(tutorialKey);
}

bool TutorialManager::OwnConditionHolds(const Tessary::Table::TableTutorialData& row) {
    return row.IsConditionOk(row.condiInfo, Counter(row.condiInfo));
}

void TutorialManager::OnCondiChanged(const CondiInfo& info) {
    if (SkipAll()) return;
    // Read once for the condition that changed and used for every row, unlike OwnConditionHolds,
    // which reads the counter of the row's own condition.
    const Tessary::BigNum cur = Counter(info);
    for (const std::string& key : Tables::Tutorial::GetFirstTutorials()) {
        if (!IsWaiting(key)) continue;
        const auto* row = Tables::Tutorial::Get(key);
        if (!row || row->startCheckType() != TutorialStartType::OnCondition) continue;
        if (!row->IsConditionOk(info, cur)) continue;
        if (row->condiCategory() == CondiCategory::World && row->condiAction() == CondiAction::Enter) {
            worldEnterTutorial = key;
        } else {
            PlayTutorial(key);
        }
        // The search ends here even if PlayTutorial refused because another tutorial is playing.
        // The refused key stays waiting and can be chosen at a later change.
        return;
    }
}

void TutorialManager::PlayTutorial(const std::string& tutorialKey) {
    if (SkipAll() || IsRuntimePlayed(tutorialKey)) return;
    if (isPlaying) {
        LogEx::W(Log::to, "이미 튜토리얼을 플레이중인데 튜토리얼을 또 하려고함 {0}", tutorialKey);
        return;
    }
    // The tutorial UI state takes it before the send returns.
    Tessary::UIStateManager::Send(EventName::Tutorial::OnStartTutorial, tutorialKey);
    // Entered at the start and not at completion, so an interrupted tutorial does not start again
    // in this process unless ForgetPlayedTutorial removes it. A refused request never gets this
    // far and is not listed.
    runtimePlayedTutorials.push_back(tutorialKey);
}

void TutorialManager::PlayTutorialWithStartType(TutorialStartType startType) {
    if (SkipAll()) return;
    for (const std::string& key : Tables::Tutorial::GetFirstTutorials()) {
        if (!IsWaiting(key)) continue;
        const auto* row = Tables::Tutorial::Get(key);
        if (!row || row->startCheckType() != startType || !OwnConditionHolds(*row)) continue;
        PlayTutorial(key);
        // Only the first match in table order is requested; the others need another call.
        return;
    }
}

void TutorialManager::SkipAllPassedWorld(const std::string& worldKey) {
    const int level = Tables::World::GetWorldLevel(worldKey);
    UserData::PlayInfo* play = Play();
    for (const std::string& key : Tables::Tutorial::GetFirstTutorials()) {
        // Checked before the row's world is looked at, so the laboratory tutorial can be marked
        // even when its row names no world.
        if (key == LABORATORY_TUTORIAL) CheckSkipLaboratoryTutorial();
        const auto* row = Tables::Tutorial::Get(key);
        if (!row || row->worldKey().empty()) continue;
        // The comparison is strict: for a world of level 3, tutorials of levels 1 and 2 are marked
        // and those of level 3 stay open.
        if (play && Tables::World::GetWorldLevel(row->worldKey()) < level) play->SetTutorialPlayed(key);
    }
}

void TutorialManager::CheckSkipLaboratoryTutorial() {
    UserData::UserDataCore* core = User::data();
    if (!core) return;
    const bool hasLab = core->labInfo() && core->labInfo()->labs.Count() > 0;
    const bool hasResearch = core->resInfo() && core->resInfo()->researches.Count() > 0;
    const bool hasPoints = core->asset() && core->asset()->Get(AssetKind::LabPoint) >= 1;
    // One sign of use is enough: no labs and no researches but 1 laboratory point still marks the
    // tutorial played.
    if (!hasLab && !hasResearch && !hasPoints) return;
    SetLaboratoryTutorialPlayed();
}

void TutorialManager::SetLaboratoryTutorialPlayed() {
    if (UserData::PlayInfo* play = Play()) play->SetTutorialPlayed(LABORATORY_TUTORIAL);
}

void TutorialManager::OnTabManager() {
    // The level-up tutorial gets the first chance. If it is playing by the time the pet tutorial
    // is requested, PlayTutorial turns the latter away and it stays waiting.
    OnPlayManagerLvUpTutorial();
    OnPlayPetTutorial();
}

void TutorialManager::OnPlayManagerLvUpTutorial() {
    if (SkipAll() || !IsWaiting(MANAGER_UP_TUTORIAL)) return;
    const auto* row = Tables::Tutorial::Get(MANAGER_UP_TUTORIAL);
    // The row's condition target serves as the manager key here, so without a row there is nothing
    // to ask and nothing starts.
    if (row && Logic_Manager::IsUpgradable(row->condiTarget())) PlayTutorial(MANAGER_UP_TUTORIAL);
}

void TutorialManager::OnPlayPetTutorial() {
    if (SkipAll() || !IsWaiting(PET_TUTORIAL)) return;
    UnlockManager* unlocks = UnlockManager::In();
    if (unlocks && unlocks->IsUnlock(UnlockType::Pet)) PlayTutorial(PET_TUTORIAL);
}

void TutorialManager::OnPlayEnterGoldRushTutorial() {
    // Only the saved record is checked here; PlayTutorial itself covers the skip setting and the
    // list of this process.
    if (!IsPlayed(GOLD_RUSH_TUTORIAL)) PlayTutorial(GOLD_RUSH_TUTORIAL);
}

void TutorialManager::PlayWorldEnterTutorial() {
    // The key is kept after the start. A second call is stopped by the list of this process, until
    // OnExitWorld clears the key.
    if (!worldEnterTutorial.empty()) PlayTutorial(worldEnterTutorial);
}

bool TutorialManager::IsPlayableEventOpenTutorial() const {
    const IRecordRules* rules = RecordNeighbours::rules();
    return rules && rules->GetEventPassState() == PassState::Opened && IsWaiting(EVENT_OPEN_TUTORIAL);
}

void TutorialManager::TryShowEventOpenTutorial() {
    if (IsPlayableEventOpenTutorial()) PlayTutorial(EVENT_OPEN_TUTORIAL);
}

bool TutorialManager::HasTutorialInTown() const {
    for (const std::string& key : Tables::Tutorial::GetFirstTutorials()) {
        if (IsPlayed(key)) continue;
        const auto* row = Tables::Tutorial::Get(key);
        if (row && row->startCheckType() == TutorialStartType::OnTabTown && OwnConditionHolds(*row)) return true;
    }
    return false;
}

bool TutorialManager::HasPlayableTutorialLabo() const {
    // Unlike HasTutorialInTown, a laboratory tutorial already started in this process no longer
    // counts, even if it was not completed.
    if (!IsWaiting(LABORATORY_TUTORIAL)) return false;
    const auto* row = Tables::Tutorial::Get(LABORATORY_TUTORIAL);
    return row && OwnConditionHolds(*row);
}

void TutorialManager::OnExitWorld() {
    worldEnterTutorial.clear();
    // Tested first because calling an empty std::function throws. The flag is cleared after the
    // callback, so it ends false whatever the callback leaves in it.
    if (interruptRunning) interruptRunning();
    isPlaying = false;
}

void TutorialManager::ForgetPlayedTutorial(const std::string& tutorialKey) {
    // Only the list of this process changes. A tutorial marked played in the saved record still
    // does not count as waiting.
    std::erase(runtimePlayedTutorials, tutorialKey);
}
