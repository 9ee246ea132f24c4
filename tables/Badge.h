#pragma once

#include <string>
#include "tables/generated/TablesBadge.h"

class ISprite;

// The profile badges: each is owned with a permanent perk reward bought in a package.
namespace Tables::Badge {

// The badge's name in the current language, chosen by its perk reward; empty for a reward outside the names.
std::string GetBadgeName(const std::string& badgeKey);
bool IsUserInfoBadge(const std::string& rewardKey);
// The first badge of the perk reward; empty when there is none.
std::string GetBadgeKey(const std::string& rewardKey);

const ISprite* GetSprite(const std::string& badgeKey);

}  // namespace Tables::Badge
