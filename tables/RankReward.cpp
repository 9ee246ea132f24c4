/*
 * Ranks the player among computed rivals in an event world and finds the reward rows around that
 * rank. The rivals' final scores come from the world's info row, and multiplying them by the event
 * progress gives their current scores. The player's rank is searched in those scores, then matched
 * to a reward row, from which the next better row and its score follow. Reward keys are cached per
 * world type, but scores for only one world type at a time.
 */
#include "tables/RankReward.h"

#include <cmath>
#include <optional>
#include <unordered_map>

#include "Tessary/Singleton/SingletonRegistry.h"
#include "tables/TablePlayerState.h"
#include "tables/TableRankRewardData.h"
#include "tables/TableWorldInfoData.h"
#include "tables/WorldInfo.h"

namespace Tables::RankReward {

namespace {

struct Caches {
    std::unordered_map<WorldType, std::vector<std::string>> datas;
    // Tells which world type lastScores belongs to; empty until the first build.
    std::optional<WorldType> lastScoresType;
    std::vector<Tessary::BigNum> lastScores;
    std::vector<Tessary::BigNum> curScores;
};

Caches& Cache() {
    static Caches caches;
    return caches;
}

void ResetCaches() { Cache() = Caches(); }

}  // namespace

const std::vector<std::string>& GetDatas(WorldType wType) {
    Tessary::SingletonRegistry::Enrol(&ResetCaches);
    auto& lists = Cache().datas;
    if (auto it = lists.find(wType); it != lists.end()) return it->second;
    std::vector<std::string> keys;
    for (const auto& [key, row] : datas()) {
        if (row.worldType() == wType) keys.push_back(key);
    }
    return lists.emplace(wType, std::move(keys)).first->second;
}

// The first three ranks are read directly, and later ones shrink or grow from the third by a power
// of the multiplier. With third 1000 and multiplier 0.9, rank 4 scores 900 and rank 5 scores 810.
Tessary::BigNum _CalcLastScore(int rank, WorldType wType) {
    const auto* info = WorldInfo::Get(wType);
    if (info == nullptr) return Tessary::BigNum();
    switch (rank) {
        case 1:
            return info->first;
        case 2:
            return info->second;
        case 3:
            return info->third;
        default:
            return info->third * Tessary::BigNum(std::pow(info->multipleValue(), rank - 3));
    }
}

const std::vector<Tessary::BigNum>& GetLastScores(WorldType wType) {
    Tessary::SingletonRegistry::Enrol(&ResetCaches);
    auto& cache = Cache();
    // Asking for another world type rebuilds the same vector, so a reference from an earlier call
    // then shows the new world's scores.
    if (cache.lastScoresType != wType || cache.lastScores.empty()) {
        cache.lastScores.clear();
        cache.lastScores.reserve(NPC_COUNT);
        for (int rank = 1; rank <= NPC_COUNT; ++rank) cache.lastScores.push_back(_CalcLastScore(rank, wType));
        cache.lastScoresType = wType;
    }
    return cache.lastScores;
}

// Scaled again on each call, as the progress can change between calls. With progress 0.5, a final
// score of 900 becomes 450. The result sits in a shared buffer that the next call overwrites.
const std::vector<Tessary::BigNum>& GetCurScores(WorldType wType) {
    const Tessary::BigNum progress(TablePlayerState::GetEventProgress());
    const auto& last = GetLastScores(wType);
    auto& cur = Cache().curScores;
    cur.clear();
    cur.reserve(NPC_COUNT);
    for (const auto& score : last) cur.push_back(score * progress);
    return cur;
}

Tessary::BigNum GetCurScore(WorldType wType, int rank) {
    const auto& scores = GetCurScores(wType);
    // Ranks count from 1, so rank 1 reads scores[0]; a rank outside the list scores 0.
    if (rank < 1 || static_cast<std::size_t>(rank) > scores.size()) return Tessary::BigNum();
    return scores[static_cast<std::size_t>(rank) - 1];
}

// A score below 1 has no rank and gives -1. Otherwise this counts the rivals strictly ahead and
// adds 1, which needs scores that never rise from one rank to the next. Against 100, 80 and 60, a
// score of 80 ranks 2, so a tie goes to the player; 50 ranks 4, behind them all.
int GetMyRank(WorldType wType, const Tessary::BigNum& myScore) {
    if (myScore < Tessary::BigNum(1)) return -1;
    // Asked on every gain of an event wallet: only the rivals the search visits are scaled, each as GetCurScores
    // scales it, so the answer is the same as a search of the whole scaled list.
    const Tessary::BigNum progress(TablePlayerState::GetEventProgress());
    const auto& last = GetLastScores(wType);
    std::size_t lo = 0;
    std::size_t hi = last.size();
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (last[mid] * progress > myScore) {
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    return static_cast<int>(lo) + 1;
}

// Expects scores from high to low and gives the place of the first one not above the target. For
// 100, 80, 60 and target 80, mid 1 sets hi to 0, then mid 0 sets lo to 1 and the loop ends with
// rank 2.
int SearchRankBinary(const std::vector<Tessary::BigNum>& arr, const Tessary::BigNum& target) {
    if (arr.empty()) return 1;
    int lo = 0;
    int hi = static_cast<int>(arr.size()) - 1;
    for (;;) {
        const int mid = (lo + hi) / 2;
        if (arr[static_cast<std::size_t>(mid)] > target) {
            lo = mid + 1;
            if (mid >= hi) break;
        } else {
            hi = mid - 1;
            if (lo >= mid) break;
        }
    }
    return lo + 1;
}

// Gives the same rank as the binary search on a descending list, with ties again going to the
// player.
int SearchRankLinear(const std::vector<Tessary::BigNum>& scores, const Tessary::BigNum& myScore) {
    for (std::size_t i = 0; i < scores.size(); ++i) {
        if (myScore >= scores[i]) return static_cast<int>(i) + 1;
    }
    return static_cast<int>(scores.size()) + 1;
}

// A reward row covers the ranks down to its own Rank, so the first row that reaches myRank wins;
// this relies on Rank rising in table order. With rows for 1, 2, 3 and 10, rank 7 gets the row for
// 10, and rank 11 gets null.
const ::Tessary::Table::TableRankRewardData* GetMyRankData(WorldType wType, int myRank) {
    for (const auto& key : GetDatas(wType)) {
        const auto* row = Get(key);
        if (row != nullptr && row->Rank() >= myRank) return row;
    }
    return nullptr;
}

const ::Tessary::Table::TableRankRewardData* GetNextUpperData(WorldType wType, int myRank) {
    const auto* mine = GetMyRankData(wType, myRank);
    if (mine == nullptr || mine->Rank() == 1) return nullptr;
    const auto& keys = GetDatas(wType);
    const int position = mine->No() - 1;  // the row before it, as No counts from 1
    // With No 4, position is 3 and keys[2] is read, the third row of this world type's list.
    if (position < 1 || static_cast<std::size_t>(position) > keys.size()) return nullptr;
    return Get(keys[static_cast<std::size_t>(position) - 1]);
}

// Counts places to the worst rank that still earns the better row: from rank 7 with an upper row
// of Rank 3 the gap is 4.
int GetNextUpperRankGap(WorldType wType, int myRank) {
    const auto* upper = GetNextUpperData(wType, myRank);
    return upper != nullptr ? myRank - upper->Rank() : 0;
}

// Returns the whole current score held at the upper row's rank, not the player's distance from it.
// An unranked player gets the fixed value 10, and 0 means there is no better row to aim for.
Tessary::BigNum GetScoreToUpperRank(WorldType wType) {
    const int rank = GetMyRank(wType, TablePlayerState::GetEventPassExp());
    if (rank == -1) return Tessary::BigNum(10);
    const auto* upper = GetNextUpperData(wType, rank);
    return upper != nullptr ? GetCurScore(wType, upper->Rank()) : Tessary::BigNum();
}

}  // namespace Tables::RankReward
