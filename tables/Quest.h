#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kinds/CondiInfo.h"
#include "kinds/WorldType.h"
#include "tables/generated/TablesQuest.h"

class ISprite;

// The quests of every world, issued in row order per world.
namespace Tables::Quest {

// The world's quests in table order; the same list every time (empty for a world without quests).
const std::vector<std::string>& GetQuests(const std::string& worldKey);
// The quest at that position of the world's list; none, with a warning, past either end: the normal end of a
// world's quests.
std::optional<std::string> GetQuest(const std::string& worldKey, int questIndex);
// The quest's condition, with value 0.
CondiInfo GetCondi(const std::string& key);
// The world type of the quest's world.
WorldType GetWorldType(const std::string& key);

const ISprite* GetQuestIcon(const std::string& key);
// A quest slot's sprite by name (the world-info row names it).
const ISprite* GetSlotSprite(const std::string& sprite);

}  // namespace Tables::Quest
