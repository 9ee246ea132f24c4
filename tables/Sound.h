#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tables/generated/TablesSound.h"
#include "kinds/WorldType.h"

// The sound table's own operations: the random groups and the music of the event worlds.
namespace Tables::Sound {

inline constexpr const char GROUP_JUNK_TOUCH[] = "JunkTouch";
inline constexpr const char GROUP_JUNK_HIT[] = "JunkHit";
inline constexpr const char GROUP_MAN_WALK[] = "ManWalk";

// The keys of the rows whose soundGroup is groupName, in row order; built on the first request for the name and
// kept, so later calls hand back the same list.
const std::vector<std::string>& GetGroups(const std::string& groupName);
// One key of the group, every key equally likely, out of the kept list (so nothing is copied); null for a group
// without rows.
const std::string* GetRandInGroup(const std::string& groupName);
// The music of an event world; none for the main world; another value throws std::out_of_range ("wType").
std::optional<std::string> GetEventBgmKey(WorldType wType);

}  // namespace Tables::Sound
