#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tessary/BigNum/BigNum.h"
#include "tables/generated/TablesDefine.h"
#include "kinds/WorldType.h"

// The tuning constants by role. A constant missing from the table logs the table error (through Get) and answers
// the neutral value (0, 0.0, an empty text), so one unauthored row never stops the game.
namespace Tables::Define {

// value as it stands.
float GetNumber(const std::string& key);
// value truncated toward zero (12.9 gives 12, -2.9 gives -2).
int32_t GetWhole(const std::string& key);
// value as a big number.
Tessary::BigNum GetBig(const std::string& key);
// value truncated as GetWhole, then as a big number.
Tessary::BigNum GetWholeBig(const std::string& key);
// valueStr.
std::string GetText(const std::string& key);

int GetEventPassOpenDuration();
int GetEventPassCloseDuration();
int GetOfflineMinTime();
// Main world's cap for Main, the event cap for the three event kinds; another value throws std::out_of_range.
int GetMaxOfflineTimeSec(WorldType worldType);
int GetOfflineRewardAdRatio();
int GetMiniGameGoldNutPerJunk();
int GetMissingNutAdCount();
int GetAdBoosterMaxTime();
// A new list of the three review world keys, in order, empty texts included.
std::vector<std::string> GetReviewWorlds();
int GetQuestMarbieBonusCount();
// Gem price of the first (0) or second (1) rush-card purchase; any other count has no price: it logs an error and
// the purchase is refused.
std::optional<int> GetRushCardPrice(int buyCount);
int GetRushInterval();
float GetQuestAdImpressionRate(WorldType worldType);
// The small multiplier one time in three, the large one otherwise.
int GetQuestAdBonusRate(WorldType worldType);
// Start of the event cycle on the game clock: the authored local date and time plus 9 hours, shifted only by a
// daylight-saving difference between now and that date. A text that is no date logs an error and gives 0.
int64_t GetEventCycleBaseTs();
int GetEventCycleVersion();

}  // namespace Tables::Define
