/*
 * Opens contents when a condition's counter reaches the requirement of an unlock row, and keeps
 * the opened keys in the player's PlayInfo. Each opening records the key first, then runs the
 * type's side effect and announces it. Openings made by conditions are also queued in curUnlocks,
 * which the display routine empties popup by popup; bulk openings skip that queue and so show
 * nothing. User data may be absent, in which case nothing opens and keys read as locked.
 */
#include "rules/UnlockManager.h"

#include <algorithm>
#include <stdexcept>

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/Popup/UIBasePopupContextExtention.h"
#include "Tessary/Routine/YieldCache.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Util/EnumTraits.h"
#include "core/time/TimeMan.h"
#include "flow/PopupRequest.h"
#include "flow/PopupScreen.h"
#include "rules/CondiManager.h"
#include "tables/TableQuestData.h"
#include "tables/TableUnlockData.h"
#include "tables/Unlock.h"
#include "tables/World.h"
#include "tables/generated/TablesQuest.h"
#include "rules/UIPopOpenNewContentsParam.h"
#include "userdata/LaboratoryInfo.h"
#include "userdata/PlayInfo.h"
#include "userdata/Shop.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"

using Tessary::BigNum;

namespace {

// A reservation, not a limit: the lists may grow past it.
constexpr size_t LIST_CAPACITY = 4;
constexpr float POPUP_GAP_SECONDS = 0.1f;

// Null while there is no user data, so callers check it each time.
UserData::PlayInfo* Play() {
    UserData::UserDataCore* core = User::data();
    return core ? core->playInfo().get() : nullptr;
}

// The level of the world a World or Quest row waits for; none for a target that names no such row.
std::optional<int> PassedLevel(const Tessary::Table::TableUnlockData& row) {
    if (row.condiCategory() == CondiCategory::World) {
        // No level is returned instead of 0, because 0 would compare as lower than a real level
        // and open the row.
        if (!Tables::World::IsUsableWorldKey(row.conTarget())) return std::nullopt;
        return Tables::World::GetWorldLevel(row.conTarget());
    }
    // A quest row is judged by the world its quest belongs to, not by whether the quest was done.
    if (row.condiCategory() == CondiCategory::Quest) {
        const auto* quest = Tables::Quest::Get(row.conTarget());
        if (!quest || !Tables::World::IsUsableWorldKey(quest->worldKey())) return std::nullopt;
        return Tables::World::GetWorldLevel(quest->worldKey());
    }
    return std::nullopt;
}

}  // namespace

void UnlockManager::Init() {
    curUnlocks.clear();
    curUnlocks.reserve(LIST_CAPACITY);
    unlockDisplayTargets.clear();
    unlockDisplayTargets.reserve(LIST_CAPACITY);
}

void UnlockManager::Fin() {
    curUnlocks.clear();
    isUnlockDisplayShowing = false;
}

// Matches rows on category, action and target together, then compares the stored counter with the
// row's requirement.
void UnlockManager::OnConditionChanged(const CondiInfo& info) {
    UserData::PlayInfo* play = Play();
    if (!play) return;
    // Built for the first row of this condition only: most conditions unlock nothing.
    std::string counterKey;
    // Rows stay where they are while the walk runs: the table is not reloaded during play.
    for (const auto& [key, row] : Tables::Unlock::datas()) {
        if (row.condiCategory() != info.category || row.condiAction() != info.action) continue;
        if (row.conTarget() != info.target) continue;
        // Read now, not before the walk: a side effect of an earlier row may have raised conditions meanwhile.
        if (play->IsUnlocked(key)) continue;
        if (counterKey.empty()) counterKey = Progress::ConvKey(info);
        // With a requirement of 3, a counter of 2 leaves the row closed and 3 or more opens it.
        if (play->progress.Get(counterKey) < BigNum(row.require())) continue;
        // The key is recorded before the side effect runs, so a nested condition finds this row
        // open already.
        if (!Unlock(key)) continue;
        curUnlocks.push_back(row.unlockType());
        UnlockProcess(row.unlockType());
        // Fetched again because the side effect may have changed which user data is current.
        play = Play();
        if (!play) return;
    }
}

// Records only: callers that want the side effect and the announcement must call UnlockProcess
// themselves when this returns true.
bool UnlockManager::Unlock(const std::string& unlockKey) {
    UserData::PlayInfo* play = Play();
    if (!play || play->IsUnlocked(unlockKey)) return false;
    play->unlocks.push_back(unlockKey);
    return true;
}

bool UnlockManager::IsUnlock(const std::string& unlockKey) const {
    const UserData::PlayInfo* play = Play();
    return play && play->IsUnlocked(unlockKey);
}

bool UnlockManager::IsUnlock(UnlockType type) {
    if (type == UnlockType::None) return true;
    // A type found missing once is answered from the set, without another table lookup.
    if (missingTypes.count(type) > 0) return false;
    const auto* row = Tables::Unlock::Get(type);
    if (!row) {
        missingTypes.insert(type);
        return false;
    }
    return IsUnlock(row->Key());
}

// Expects the key to be recorded already and does not check it: calling it twice for a type
// repeats the side effect.
void UnlockManager::UnlockProcess(UnlockType type) {
    UserData::UserDataCore* core = User::data();
    switch (type) {
        case UnlockType::DroneAD:
            Tessary::UIStateManager::Send(EventName::UI::OnStartDroneSpawnTimer);
            break;
        case UnlockType::DailyShopMain:
            if (core) core->shop()->ResetDailyManager(WorldType::Main);
            break;
        case UnlockType::DailyShopEvent:
            // The event shop is reset for the event world the player's data currently names.
            if (core) core->shop()->ResetDailyManager(static_cast<WorldType>(core->world()->eventNo));
            break;
        case UnlockType::Laboratory:
            if (core) core->labInfo()->experiment.StartExperiment(TimeMan::NowJs());
            break;
        // These types have no side effect of their own. They are listed so that the default branch
        // warns just about types nobody has considered.
        case UnlockType::Dismanatle_ManagerSlot_2:
        case UnlockType::Dismanatle_ManagerSlot_3:
        case UnlockType::Dismanatle_ManagerSlot_4:
        case UnlockType::Sale_ManagerSlot_2:
        case UnlockType::Sale_ManagerSlot_3:
        case UnlockType::Shop:
        case UnlockType::Manager:
        case UnlockType::Lab:
        case UnlockType::EventPass:
        case UnlockType::SmartLvUp:
        case UnlockType::ManagerSlot:
        case UnlockType::LevelPass:
        case UnlockType::SpecialPackage_1:
        case UnlockType::SpecialPackage_2:
        case UnlockType::SpecialPackage_3:
        case UnlockType::SpecialPackage_4:
        case UnlockType::QuestRewardAD:
        case UnlockType::FactoryLVMax:
        case UnlockType::GoldRush:
        case UnlockType::Pet:
            break;
        default:
            LogEx::W(Log::to, "언락타입에 맞는 Process 가 없습니다 {0}", Tessary::EnumToString(type));
            break;
    }
    // Reached from each branch, the warning one included, so listeners hear of types without a
    // side effect too.
    Tessary::EventStateManager::Send(EventName::UI::UnlockContents, type);
}

platform::Routine UnlockManager::UnlockDisplayCo(UnlockDisplayState displayState) {
    // The routine gets a weak reference because it is suspended while popups are open and the
    // manager may be gone when it resumes.
    return DisplayCo(platform::WeakRef<UnlockManager>(this), displayState);
}

platform::Routine UnlockManager::DisplayCo(platform::WeakRef<UnlockManager> self, UnlockDisplayState displayState) {
    if (!self || self->curUnlocks.empty()) co_return;
    self->unlockDisplayTargets.clear();
    for (const UnlockType type : self->curUnlocks) {
        const auto* row = Tables::Unlock::Get(type);
        // Types that fail this test stay in curUnlocks, where a later call with their own display
        // state can find them.
        if (row && row->displayState() == displayState && row->isShowPop()) self->unlockDisplayTargets.push_back(type);
    }
    // The routine's own list: a condition raised while a popup is open may run another display meanwhile.
    const std::vector<UnlockType> targets = self->unlockDisplayTargets;
    for (const UnlockType type : targets) {
        PopupScreen::ToggleScreenLock(true);
        self->isUnlockDisplayShowing = true;
        // Shared by the close callback and the wait below, so the flag lives as long as either of
        // them needs it.
        const auto closed = std::make_shared<bool>(false);
        UIPopOpenNewContentsParam* param = UIPopOpenNewContentsParam::Create(type);
        // Attached before the request is made, so that a popup closing at once is still noticed.
        Tessary::UI::UIBasePopupContextExtention::AddCloseCallback(param, [closed] { *closed = true; });
        // A request no screen opens counts as closed at once, so the world start never waits for ever.
        (void)PopupRequest::Open(EventName::UI::OpenUIPopNewContents, param);
        const platform::WaitUntil popupClosed([closed] { return *closed; });
        co_yield popupClosed;
        const auto& gap = Tessary::YieldCache::WaitForSeconds(POPUP_GAP_SECONDS);
        co_yield gap;
        // Released before the manager is checked, or the screen would stay locked if the manager
        // went away during the wait.
        PopupScreen::ToggleScreenLock(false);
        if (!self) co_return;
        self->isUnlockDisplayShowing = false;
        auto& cur = self->curUnlocks;
        // Looked up by value after the wait, since curUnlocks may have grown or shrunk meanwhile.
        // Removing the type here keeps its popup from showing again at the next world start.
        if (auto it = std::find(cur.begin(), cur.end(), type); it != cur.end()) cur.erase(it);
    }
}

// Leaves curUnlocks alone, which is why contents opened this way get no popup.
bool UnlockManager::Open(const std::string& key, UnlockType type) {
    if (!Unlock(key)) return false;
    UnlockProcess(type);
    return true;
}

void UnlockManager::UnlockAllPassed(const std::string& worldKey) {
    const int level = Tables::World::GetWorldLevel(worldKey);
    for (const auto& [key, row] : Tables::Unlock::datas()) {
        if (IsUnlock(key)) continue;
        const auto passed = PassedLevel(row);
        // The comparison is strict: entering a world of level 5 opens rows waiting for levels up
        // to 4, while a row for level 5 itself still waits for its condition.
        if (passed && *passed < level) Open(key, row.unlockType());
    }
}

void UnlockManager::UnlockAll() {
    for (const auto& [key, row] : Tables::Unlock::datas()) Open(key, row.unlockType());
}

// Makes sense for rows waiting on a world; a missing row or another category logs a warning and
// gives 0.
int UnlockManager::GetUnlockWorldLevel(UnlockType type) {
    const auto* row = Tables::Unlock::Get(type);
    if (!row || row->condiCategory() != CondiCategory::World) {
        LogEx::W(Log::to, "WorldType 의 해금 컨텐츠가 아닌 컨텐츠의 월드해금No 를 요청하고 있습니다.");
        return 0;
    }
    return Tables::World::GetWorldLevel(row->conTarget());
}

// Empty when the type has no row or waits on something other than a quest or a world.
std::string UnlockManager::GetUnlockGuideMessage(UnlockType type) {
    const auto* row = Tables::Unlock::Get(type);
    if (!row) return std::string();
    switch (row->condiCategory()) {
        case CondiCategory::Quest:
            return StringEx::ToLang("Lo_Quest_NeedToComplete");
        case CondiCategory::World:
            // The category is known to be World here, so the level lookup does not fall into its
            // warning. For level 12 the text is the level word, 12 and the unlock word, separated
            // by spaces.
            return StringEx::ToLang("Lo_Common_Level") + " " + std::to_string(GetUnlockWorldLevel(type)) + " " +
                   StringEx::ToLang("Lo_UI_Unlock");
        default:
            return std::string();
    }
}

UnlockType UnlockManager::GetPachinkoType(WorldType wType) {
    switch (wType) {
        case WorldType::Main:
            // None reads as open in IsUnlock, so the main world's board needs no unlock row.
            return UnlockType::None;
        case WorldType::GoldMine:
            return UnlockType::Pachinko;
        case WorldType::Galaxy:
            return UnlockType::PachinkoGalaxy;
        case WorldType::DiamondMine:
            return UnlockType::PachinkoDiamond;
    }
    throw std::out_of_range("wType");
}
