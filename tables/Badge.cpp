/*
 * Finds badges by badge key or by the perk reward they stand for, and gives their name and sprite.
 * Names come from a fixed list in the code, while rows and sprites come from the badge table, so a
 * new perk badge needs both a row and an entry in the list to have a name.
 */
#include "tables/Badge.h"

#include <array>
#include <string_view>
#include <utility>

#include "Tessary/Text/StringEx.h"
#include "flow/ResourceManager.h"
#include "tables/TableBadgeData.h"

namespace Tables::Badge {

namespace {

// Reward key first, then the key of the text to translate. The size is part of the type and has to
// grow with the list.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> BADGE_NAMES{{
    {"Reward_ETC_NoADS", "Lo_RemoveAd"},
    {"Reward_ETC_MainOfflieTimeSecond", "Lo_OfflineReward_1"},
    {"Reward_ETC_LabExpend", "Lo_Lab"},
    {"Reward_ETC_LabAutoAssign", "Lo_Auo_Placement"},
    {"Reward_ETC_LabPointMax", "Lo_Experiment"},
    {"Reward_ETC_RushManagerSlot", "Lo_RushManagerSlot"},
    {"Reward_ETC_FactoryEffectX2", "Lo_FactoryEffect_X2"},
    {"Reward_ETC_FactoryEffectX3", "Lo_FactoryEffect_X3"},
}};

}  // namespace

std::string GetBadgeName(const std::string& badgeKey) {
    const auto* row = Get(badgeKey);
    if (row == nullptr) return std::string();
    // A badge whose reward is "Reward_ETC_LabExpend" matches the third entry and returns the
    // translation of "Lo_Lab".
    for (const auto& [rewardKey, textKey] : BADGE_NAMES) {
        if (rewardKey == row->rewardKey()) return StringEx::ToLang(textKey);
    }
    return std::string();
}

// Asks the badge table, not the name list, so it can be true for a reward whose badge has an empty
// name.
bool IsUserInfoBadge(const std::string& rewardKey) { return !GetBadgeKey(rewardKey).empty(); }

// Takes a reward key, unlike GetBadgeName and GetSprite, which take a badge key; the result can be
// passed to either.
std::string GetBadgeKey(const std::string& rewardKey) {
    for (const auto& [key, row] : datas()) {
        if (row.rewardKey() == rewardKey) return key;
    }
    return std::string();
}

const ISprite* GetSprite(const std::string& badgeKey) {
    const auto* row = Get(badgeKey);
    // An unknown badge key gives null without asking the resource manager, so callers must allow
    // for a missing sprite.
    return row != nullptr ? ResourceManager::In()->GetSprite(row->badgeSprite()) : nullptr;
}

}  // namespace Tables::Badge
