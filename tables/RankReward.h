#pragma once

#include <string>
#include <vector>

#include "Tessary/BigNum/BigNum.h"
#include "tables/generated/TablesRankReward.h"
#include "kinds/WorldType.h"

// The event ranking, worked out on the device: 998 simulated rivals whose scores follow a fixed ladder per event
// world type and grow with the event's open phase; the player's rank falls into a reward bracket.
namespace Tables::RankReward {

inline constexpr int NPC_COUNT = 998;

// The brackets of the world type, in table order.
const std::vector<std::string>& GetDatas(WorldType wType);
// The rivals' end-of-event scores, entry i for rank i + 1.
const std::vector<Tessary::BigNum>& GetLastScores(WorldType wType);
Tessary::BigNum _CalcLastScore(int rank, WorldType wType);
// The rivals' scores now: the end-of-event scores times the open phase's progress. One shared list, refilled
// by every call.
const std::vector<Tessary::BigNum>& GetCurScores(WorldType wType);
Tessary::BigNum GetCurScore(WorldType wType, int rank);
// -1 below a score of 1; else 1 + the rivals scoring strictly more (a tie ranks the player first).
int GetMyRank(WorldType wType, const Tessary::BigNum& myScore);
int SearchRankBinary(const std::vector<Tessary::BigNum>& arr, const Tessary::BigNum& target);
int SearchRankLinear(const std::vector<Tessary::BigNum>& scores, const Tessary::BigNum& myScore);
// The bracket of a rank: the first of the world type whose Rank is not below it.
const ::Tessary::Table::TableRankRewardData* GetMyRankData(WorldType wType, int myRank);
const ::Tessary::Table::TableRankRewardData* GetNextUpperData(WorldType wType, int myRank);
int GetNextUpperRankGap(WorldType wType, int myRank);
// The score of the rival at the next bracket's last rank, the player ranked by the event pass's experience; 10
// while the player is unranked.
Tessary::BigNum GetScoreToUpperRank(WorldType wType);

}  // namespace Tables::RankReward
