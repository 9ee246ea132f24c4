/*
 * Collects the line keys of a story group in one table scan, keeps the list until the singleton
 * reset, and fetches scene backgrounds.
 */
#include "tables/Story.h"

#include <unordered_map>

#include "Tessary/Singleton/SingletonRegistry.h"
#include "flow/ResourceManager.h"
#include "tables/TableStoryData.h"

namespace Tables::Story {

namespace {

std::unordered_map<std::string, std::vector<std::string>>& StoryKeys() {
    static std::unordered_map<std::string, std::vector<std::string>> storyKeys;
    return storyKeys;
}

void ResetCaches() { StoryKeys().clear(); }

}  // namespace

const std::vector<std::string>& GetDialogKeys(const std::string& groupKey) {
    Tessary::SingletonRegistry::Enrol(&ResetCaches);
    auto& storyKeys = StoryKeys();
    if (auto it = storyKeys.find(groupKey); it != storyKeys.end()) return it->second;
    std::vector<std::string> keys;
    for (const auto& [key, row] : datas()) {
        if (row.storyGroupKey() == groupKey) keys.push_back(key);
    }
    // Adding a group does not move the lists already stored, so references handed out earlier stay
    // valid.
    return storyKeys.emplace(groupKey, std::move(keys)).first->second;
}

// The key is the sprite's own name here; no story row is read.
const ISprite* GetSprite(const std::string& key) { return ResourceManager::In()->GetSprite(key); }

}  // namespace Tables::Story
