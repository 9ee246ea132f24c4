/*
 * Answers questions about worlds: column lookups, the order of worlds, junk picks and event-world
 * numbers. The event-world and factory scans are kept in function-local static maps, which are
 * filled on first use and emptied together by ResetCaches once it is enrolled. Going forward
 * follows the chapter's world list and then the next chapter, while going back searches by level.
 * The generated headers present in the build decide whether the factory lookups exist and how
 * Define values are read.
 */
#include "tables/World.h"

#include <cstdlib>
#include <unordered_map>

#include "Tessary/Log/LogEx.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "Tessary/table/TableAssetLoader.h"
#include "core/ExtentionMethod.h"
#include "core/Rands.h"
#include "flow/ResourceManager.h"
#include "tables/Chapter.h"
#include "tables/TablePlayerState.h"
#include "tables/TableWorldData.h"
#if __has_include("tables/generated/TablesFactory.h")
#include "tables/generated/TablesFactory.h"
// Without this the two factory list functions further down are not compiled.
#define SCRAPLINE_WORLD_FACTORIES 1
#endif
#if __has_include("tables/generated/TablesDefine.h")
#include "tables/generated/TablesDefine.h"
#define SCRAPLINE_DEFINE_TABLE 1
#endif

namespace Tables::World {

namespace {

// Event world type value -> its world key, filled in one pass on first use.
std::unordered_map<int, std::string>& EventWorlds() {
    static std::unordered_map<int, std::string> eventWorlds;
    return eventWorlds;
}

// World key -> its factories, and -> its manufacture factories.
std::unordered_map<std::string, std::vector<std::string>>& WorldFactories() {
    static std::unordered_map<std::string, std::vector<std::string>> worldFacs;
    return worldFacs;
}
std::unordered_map<std::string, std::vector<std::string>>& Manufactures() {
    static std::unordered_map<std::string, std::vector<std::string>> manufactures;
    return manufactures;
}

// Define key -> its whole-number value; filled only when DefineWhole reads the asset itself.
std::unordered_map<std::string, int>& DefineWholes() {
    static std::unordered_map<std::string, int> wholes;
    return wholes;
}

// Also ends the life of the factory lists handed out by reference, so callers must fetch them
// again afterwards.
void ResetCaches() {
    EventWorlds().clear();
    WorldFactories().clear();
    Manufactures().clear();
    DefineWholes().clear();
}

// A tuning value of the Define table as the boss-junk rule reads it: `value` truncated to a whole number. Without
// the Define table's own code in the build, the rows are read from the table's asset by column name; a missing
// asset or row answers 0 after the table error.
int DefineWhole(const std::string& key) {
#ifdef SCRAPLINE_DEFINE_TABLE
    const auto* row = ::Tables::Define::Get(key);
    return row != nullptr ? static_cast<int>(row->value()) : 0;
#else
    Tessary::SingletonRegistry::Enrol(&ResetCaches);
    auto& wholes = DefineWholes();
    // Empty means not read yet, so an asset that is missing or gives no usable row is tried again
    // on the next call.
    if (wholes.empty()) {
        if (const auto sheet = Tessary::Table::TableAssetLoader::ReadAsset("TableDefine")) {
            // Column 0 holds the row key, which leaves 0 free to mean that no "value" column was
            // found.
            std::size_t column = 0;
            for (std::size_t c = 0; c < sheet->fieldInfos.size(); ++c) {
                if (sheet->fieldInfos[c].name == "value") column = c;
            }
            for (const auto& row : sheet->rows) {
                if (column == 0 || column >= row.datas.size()) continue;
                // The first of two rows with the same key wins. A cell "30.7" is stored as 30, and
                // a cell that does not start with a number as 0.
                wholes.try_emplace(row.datas[0], static_cast<int>(std::strtof(row.datas[column].c_str(), nullptr)));
            }
        }
    }
    const auto it = wholes.find(key);
    if (it != wholes.end()) return it->second;
    LogEx::E(Log::Table, "Table Key Error Or Data was not Bind " + key);
    return 0;
#endif
}

void FillEventWorlds() {
    Tessary::SingletonRegistry::Enrol(&ResetCaches);
    auto& eventWorlds = EventWorlds();
    if (!eventWorlds.empty()) return;
    for (const auto& [key, row] : datas()) {
        // try_emplace keeps the first row of each event type; further worlds of that type are
        // passed over.
        if (row.worldType() != WorldType::Main) eventWorlds.try_emplace(static_cast<int>(row.worldType()), key);
    }
}

}  // namespace

// An unknown key answers Main, so the caller cannot tell it from a real main world.
WorldType GetWorldType(const std::string& worldKey) {
    const auto* row = Get(worldKey);
    return row != nullptr ? row->worldType() : WorldType::Main;
}

std::string GetChapter(const std::string& worldKey) {
    const auto* row = Get(worldKey);
    return row != nullptr ? row->chapterKey() : std::string();
}

int GetWorldLevel(const std::string& worldKey) {
    const auto* row = Get(worldKey);
    return row != nullptr ? row->level() : 0;
}

int GetQuestSlot(const std::string& key) {
    const auto* row = Get(key);
    return row != nullptr ? row->questSlot() : 0;
}

bool IsUsableWorldKey(const std::string& worldKey) { return datas().contains(worldKey); }

bool IsWorldClear(const std::string& worldKey) {
    const auto* row = Get(worldKey);
    if (row == nullptr) return false;
    // Meeting the count is enough: with 5 quests required, the fifth clears the world.
    return TablePlayerState::GetQuestClearCount(worldKey) >= row->questRequireCount();
}

bool HasWorldEnterReward(const std::string& worldKey) {
    const auto* row = Get(worldKey);
    return row != nullptr && (!row->rewardKeyWorldEnter_1().empty() || !row->rewardKeyWorldEnter_2().empty());
}

std::string GetFirstWorld() { return "World_1_1"; }

// idx counts from 1 in row order, so 1 is the first row; 0 or a number above the row count gives
// an empty text.
std::string GetWolrdToIdx(int idx) {
    const auto& rows = datas();
    if (idx < 1 || static_cast<std::size_t>(idx) > rows.size()) return std::string();
    return (rows.begin() + (idx - 1))->first;
}

bool IsPickBossJunk(const std::string& worldKey) {
    if (!TablePlayerState::IsUnlock(UnlockType::BossJunk)) return false;
    const int junkIndex = TablePlayerState::GetJunkIndex(GetWorldType(worldKey));
    // An index equal to the condition already qualifies. The random roll below happens only once
    // the unlock and this count have passed.
    if (junkIndex < DefineWhole("BOSSJUNK_APPEARCONDITION_COUNT")) return false;
    return Rands::Percent(DefineWhole("BOSSJUNK_RATE"));
}

std::string PickJunk(const std::string& worldKey) {
    // The boss roll comes before the pick; swapping them would change which junk a given seed
    // produces.
    const bool boss = IsPickBossJunk(worldKey);
    const auto* row = Get(worldKey);
    if (row == nullptr) return std::string();
    // From the game's seeded generator, so a seeded world repeats its junk.
    const auto& keys = boss ? row->bossJunkKeys() : row->junkKeys();
    // The index relies on RangeEx leaving out its upper bound, here the list size, and an empty
    // list is answered before anything is drawn.
    return keys.empty() ? std::string() : keys[static_cast<size_t>(Rands::RangeEx(0, static_cast<int>(keys.size())))];
}

// Draws from the ordinary junk list alone; boss junk plays no part.
std::string PickJunkMiniGame(const std::string& worldKey) {
    const auto* row = Get(worldKey);
    return row != nullptr ? ExtentionMethod::GetRandomValue(row->junkKeys()) : std::string();
}

std::string GetNextWorld(const std::string& chapterKey, const std::string& worldKey) {
    const auto& worlds = Chapter::GetWorlds(chapterKey);
    if (worlds.empty()) {
        LogEx::E(Log::to, " 챕터에 해당하는 월드가 없음 " + chapterKey);
        return std::string();
    }
    const int i = GetCurrentWorldIdx(chapterKey, worldKey);
    // Must be caught here: with -1 the step below would land on index 0 and pass off the chapter's
    // first world as the next one.
    if (i < 0) {
        LogEx::E(Log::to, " 월드목록에 해당 월드가 없음 " + worldKey);
        return std::string();
    }
    // The position is passed counted from 1: in a chapter of three worlds, index 2 goes in as 3.
    // The last world has to be recognised here, or the read would run past the list.
    if (!_IsLastWorldKey(static_cast<int>(worlds.size()), i + 1)) return worlds[static_cast<std::size_t>(i) + 1];
    // The next chapter is found from the world's own row, not from chapterKey. An empty answer
    // means there is no next world.
    const std::string next = GetNextChapter(worldKey);
    if (next.empty()) return std::string();
    const auto& nextWorlds = Chapter::GetWorlds(next);
    return nextWorlds.empty() ? std::string() : nextWorlds.front();
}

std::string GetNextWorld(const std::string& worldKey) { return GetNextWorld(GetChapter(worldKey), worldKey); }

std::string GetNextChapter(const std::string& worldKey) { return Chapter::GetNextChapterKey(GetChapter(worldKey)); }

std::string GetPrevWorld(const std::string& curWorldKey) {
    const int level = GetWorldLevel(curWorldKey);
    // The first world is its own predecessor, so the caller gets a usable key back rather than an
    // empty text.
    if (level == 1) {
        LogEx::W(Log::to, curWorldKey + " 가 맨 첫 월드입니다.");
        return curWorldKey;
    }
    for (const auto& [key, row] : datas()) {
        // Searches all rows by level rather than the chapter's list, so the step can cross into
        // another chapter: level 7 looks for level 6.
        if (row.level() == level - 1) return key;
    }
    LogEx::E(Log::to, "찾을 수 없음");
    return std::string();
}

int GetCurrentWorldIdx(const std::string& chapterKey, const std::string& worldKey) {
    const auto& worlds = Chapter::GetWorlds(chapterKey);
    for (std::size_t i = 0; i < worlds.size(); ++i) {
        if (worlds[i] == worldKey) return static_cast<int>(i);
    }
    return -1;
}

// First within the given chapter, not in the whole game.
bool IsFirstWorld(const std::string& chapterKey, const std::string& worldKey) {
    const auto& worlds = Chapter::GetWorlds(chapterKey);
    return !worlds.empty() && worlds.front() == worldKey;
}

#ifdef SCRAPLINE_WORLD_FACTORIES
const std::vector<std::string>& GetWorldFactories(const std::string& worldKey) {
    Tessary::SingletonRegistry::Enrol(&ResetCaches);
    auto& worldFacs = WorldFactories();
    if (auto it = worldFacs.find(worldKey); it != worldFacs.end()) return it->second;
    std::vector<std::string> keys;
    for (const auto& [key, row] : ::Tables::Factory::datas()) {
        if (row.worldKey() == worldKey) keys.push_back(key);
    }
    // An empty result is cached as well, so a world without factories is scanned for only once
    // until the caches are reset.
    return worldFacs.emplace(worldKey, std::move(keys)).first->second;
}

const std::vector<std::string>& GetManufactureFactories(const std::string& worldKey) {
    Tessary::SingletonRegistry::Enrol(&ResetCaches);
    auto& manufactures = Manufactures();
    if (auto it = manufactures.find(worldKey); it != manufactures.end()) return it->second;
    constexpr int MANUFACTURE = 3;  // FactoryType::Manufacture
    std::vector<std::string> keys;
    // Filters the cached list of the world, so the factories keep their order from there.
    for (const auto& key : GetWorldFactories(worldKey)) {
        const auto* row = ::Tables::Factory::Get(key);
        if (row != nullptr && static_cast<int>(row->factoryType()) == MANUFACTURE) keys.push_back(key);
    }
    return manufactures.emplace(worldKey, std::move(keys)).first->second;
}
#endif

// no is the numeric value of the event's WorldType.
std::string GetEventWorldKey(int no) {
    FillEventWorlds();
    const auto& eventWorlds = EventWorlds();
    const auto it = eventWorlds.find(no);
    return it != eventWorlds.end() ? it->second : std::string();
}

// Wraps back to 1 after the last event world: with three of them, 1 gives 2 and 3 gives 1. The
// result fits GetEventWorldKey only while the event types are numbered from 1 without gaps.
int GetNextEventWorldNo(int curNo) {
    FillEventWorlds();
    return curNo + 1 > static_cast<int>(EventWorlds().size()) ? 1 : curNo + 1;
}

const ISprite* GetPackageSprite(const std::string& worldKey) {
    const auto* row = Get(worldKey);
    return row != nullptr ? ResourceManager::In()->GetSprite(row->packageSprite()) : nullptr;
}

}  // namespace Tables::World
