#pragma once

#include <string>
#include <vector>
#include "tables/generated/TablesStory.h"

class ISprite;

// The lines of the story scenes; a scene is the lines of one group, played in table order.
namespace Tables::Story {

// The group's line keys in table order; built on the first request for the group (empty for a group without
// lines) and kept.
const std::vector<std::string>& GetDialogKeys(const std::string& groupKey);

// A scene background by name.
const ISprite* GetSprite(const std::string& key);

}  // namespace Tables::Story
