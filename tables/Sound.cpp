/*
 * Groups the sound keys by group name, draws a random key from a group and names the music of the
 * event worlds. The draw works on the cached list, so the table is scanned only on the first
 * request for a group after a reset. The singleton reset drops the lists, and with them the
 * strings that GetRandInGroup points to.
 */
#include "tables/Sound.h"

#include <stdexcept>
#include <unordered_map>

#include "Tessary/Singleton/SingletonRegistry.h"
#include "core/ExtentionMethod.h"
#include "tables/TableSoundData.h"
#include "tables/generated/TableKeys.h"

namespace Tables::Sound {
namespace {

// Node-based, so a list handed out stays where it is while other groups are added.
std::unordered_map<std::string, std::vector<std::string>>& Groups() {
    static std::unordered_map<std::string, std::vector<std::string>> groups;
    return groups;
}

void ResetGroups() { Groups().clear(); }

}  // namespace

const std::vector<std::string>& GetGroups(const std::string& groupName) {
    auto& groups = Groups();
    if (const auto found = groups.find(groupName); found != groups.end()) return found->second;
    Tessary::SingletonRegistry::Enrol(&ResetGroups);
    // A name that matches no row is stored as an empty list, so asking again does not repeat the
    // scan.
    std::vector<std::string> keys;
    for (const auto& [key, row] : datas()) {
        if (row.soundGroup() == groupName) keys.push_back(key);
    }
    return groups.emplace(groupName, std::move(keys)).first->second;
}

const std::string* GetRandInGroup(const std::string& groupName) {
    const std::vector<std::string>& keys = GetGroups(groupName);
    // Leaving before the draw keeps an empty group from using up a random number and from indexing
    // into nothing.
    if (keys.empty()) return nullptr;
    // The same single draw as GetRandomValue, answered in place.
    return &keys[static_cast<size_t>(ExtentionMethod::_rand().Next(static_cast<int32_t>(keys.size())))];
}

std::optional<std::string> GetEventBgmKey(WorldType wType) {
    using Keys = Tessary::Table::TableKeys;
    switch (wType) {
        case WorldType::Main:
            return std::nullopt;
        case WorldType::GoldMine:
            return std::string(Keys::Sound_BGM_GoldMine);
        case WorldType::Galaxy:
            return std::string(Keys::Sound_BGM_Galaxy);
        case WorldType::DiamondMine:
            return std::string(Keys::Sound_BGM_DiamondMine);
    }
    // Each case above returns, so only a value outside them gets here.
    throw std::out_of_range("wType");
}

}  // namespace Tables::Sound
