#pragma once

#include <string>
#include <vector>

#include "kinds/WorldType.h"
#include "tables/generated/TablesWorld.h"

class ISprite;

// The worlds: their order in each line, their chapters, their quests' clear count and the junk they spawn.
// "No key" answers are empty texts.
namespace Tables::World {

WorldType GetWorldType(const std::string& worldKey);
std::string GetChapter(const std::string& worldKey);
int GetWorldLevel(const std::string& worldKey);
int GetQuestSlot(const std::string& key);
// Whether the table holds the key; a miss logs nothing.
bool IsUsableWorldKey(const std::string& worldKey);
// Whether the player has cleared as many of the world's quests as it asks for.
bool IsWorldClear(const std::string& worldKey);
bool HasWorldEnterReward(const std::string& worldKey);
// The first world of the main line.
std::string GetFirstWorld();
// The key at 1-based position idx of the table.
std::string GetWolrdToIdx(int idx);

// A junk for the world's dismantle factory: a boss junk when IsPickBossJunk says so, else an ordinary one.
std::string PickJunk(const std::string& worldKey);
// Boss junk needs its content open and the junk index past the appear count; then it comes at the tuned rate.
bool IsPickBossJunk(const std::string& worldKey);
std::string PickJunkMiniGame(const std::string& worldKey);

// The world after worldKey in its chapter, or the first world of the next chapter; none after the last.
std::string GetNextWorld(const std::string& chapterKey, const std::string& worldKey);
std::string GetNextWorld(const std::string& worldKey);
std::string GetNextChapter(const std::string& worldKey);
// The first world, of any line, one level below; the same key for a level-1 world.
std::string GetPrevWorld(const std::string& curWorldKey);
int GetCurrentWorldIdx(const std::string& chapterKey, const std::string& worldKey);
bool IsFirstWorld(const std::string& chapterKey, const std::string& worldKey);
inline bool _IsLastWorldKey(int worldCount, int nextIdx) { return nextIdx >= worldCount; }

#if __has_include("tables/generated/TablesFactory.h")
// The world's factories in Factory table order, and of those the manufacture factories; cached per world.
const std::vector<std::string>& GetWorldFactories(const std::string& worldKey);
const std::vector<std::string>& GetManufactureFactories(const std::string& worldKey);
#endif

// The event world of an event number (its world type's value).
std::string GetEventWorldKey(int no);
int GetNextEventWorldNo(int curNo);

// The sprite of the packages the world's trucks load.
const ISprite* GetPackageSprite(const std::string& worldKey);

}  // namespace Tables::World
