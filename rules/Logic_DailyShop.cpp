/*
 * Chooses the managers a world's daily shop offers and prices their cards. A pick draws a grade by
 * weight among the player's owned managers, passing over those already picked, and the picks
 * gather in one static list that callers receive by reference. Prices grow geometrically with the
 * cards bought, and the largest affordable amount comes from solving that same sum for its length.
 */
#include "rules/Logic_DailyShop.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Tessary/BigNum/BigNum.h"
#include "Tessary/Log/LogEx.h"
#include "core/Rands.h"
#include "rules/RewardInfo.h"
#include "tables/DailyShop.h"
#include "tables/TableDailyShopData.h"
#include "userdata/Asset.h"
#include "userdata/ManagerInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

using Tessary::BigNum;

namespace {

bool Holds(const std::vector<std::string>& list, const std::string& key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

// The owned managers of the grade and world that targets does not hold, in record order.
std::vector<std::string> Unpicked(ManagerGrade grade, WorldType wType, const std::vector<std::string>& targets) {
    std::vector<std::string> out;
    UserData::UserDataCore* core = User::data();
    if (!core) return out;
    for (const std::string& key : core->manInfo()->GetManagers(grade, wType)) {
        if (!Holds(targets, key)) out.push_back(key);
    }
    return out;
}

}  // namespace

std::vector<std::string>& Logic_DailyShop::Picks() {
    static std::vector<std::string> picks;
    return picks;
}

const std::vector<std::string>& Logic_DailyShop::PickDailyManagers(WorldType worldType) {
    auto& picks = Picks();
    // Cleared before the records are checked, so without an open player the caller gets an empty
    // list and not the previous picks.
    picks.clear();
    UserData::UserDataCore* core = User::data();
    if (!core) return picks;
    const std::vector<std::string> owned = core->manInfo()->GetManagers(worldType);
    if (owned.size() <= 3) {
        picks = owned;
        return picks;
    }
    // Each pick joins the list that the next draw excludes, which keeps the three distinct.
    while (picks.size() < 3) {
        const auto key = PickManagerKey(worldType, picks);
        if (!key) break;
        picks.push_back(*key);
    }
    return picks;
}

std::optional<std::string> Logic_DailyShop::PickManagerKey(WorldType wType, const std::vector<std::string>& targets) {
    // A grade whose owned managers are all picked already would be drawn in vain for ever: it weighs nothing.
    const auto& grades = Tables::DailyShop::GetGrades(wType);
    const auto& rates = Tables::DailyShop::GetRates(wType);
    std::vector<std::vector<std::string>> candidates;
    std::vector<int> weights;
    for (size_t i = 0; i < grades.size() && i < rates.size(); ++i) {
        // One entry goes into both lists for each grade, so the drawn index fits either. With
        // rates 70, 20 and 10 and the first grade used up, the weights become 0, 20 and 10.
        candidates.push_back(rates[i] > 0 ? Unpicked(grades[i], wType, targets) : std::vector<std::string>{});
        weights.push_back(candidates.back().empty() ? 0 : rates[i]);
    }
    const int idx = Rands::WeightedRandomIdx(weights);
    if (idx < 0) return std::nullopt;
    const auto& pool = candidates[static_cast<size_t>(idx)];
    return pool[static_cast<size_t>(Rands::RangeEx(0, static_cast<int>(pool.size())))];
}

int Logic_DailyShop::GetDaliyManagerPrice(const std::string& manKey, int bc, int amount) {
    const Tessary::Table::TableDailyShopData* row = Tables::DailyShop::GetData(manKey);
    if (!row) return 0;
    const float r = row->priceIncrease();
    BigNum sum;
    if (r == 1.0f) {
        // Every card costs the same: the limit of the geometric sum.
        sum = BigNum(row->price()) * BigNum(amount);
    } else {
        // With price 100, ratio 1.5, two cards bought and two wanted: a is 225, b is 1.25, and 225
        // x 1.25 / 0.5 gives 562.5, which is 225 + 337.5; the result is 562.
        const BigNum a = BigNum(row->price()) * BigNum::Pow(r, bc);
        const BigNum b = BigNum::Pow(r, amount) - BigNum(1);
        sum = a * b / BigNum(r - 1.0f);
    }
    BigNum truncated = sum;
    truncated.Truncate();
    return RewardInfo::ToCount(BigNum::Max(BigNum(1), truncated));
}

int Logic_DailyShop::GetMaxAmount(const std::string& manKey, int bc, CurrencyType curType) {
    const Tessary::Table::TableDailyShopData* row = Tables::DailyShop::GetData(manKey);
    UserData::UserDataCore* core = User::data();
    if (!row || !core) return 0;
    const int owned = core->asset()->Get(Tessary::EnumToString(curType));
    const int p1 = GetDaliyManagerPrice(manKey, bc, 1);
    if (owned <= 0 || p1 <= 0) return 0;
    const float r = row->priceIncrease();
    if (r == 1.0f) return owned / p1;
    // The geometric sum turned round: owning 500 with a next price of 100 and ratio 1.5 gives x =
    // 3.5, whose logarithm to base 1.5 is about 3.09, so 3 cards (100 + 150 + 225 = 475).
    const float x = (r - 1.0f) * static_cast<float>(owned) / static_cast<float>(p1) + 1.0f;
    // Written as a negated test so that NaN is turned away too, before the logarithm.
    if (!(x > 0.0f) || !std::isfinite(x)) return 0;
    return std::max(0, BigNum::FloorToInt(BigNum::Log(BigNum(x), r)));
}
