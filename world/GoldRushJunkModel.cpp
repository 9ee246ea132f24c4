/*
 * Turns damage into lost hit points and pays scraps and hammers as equal shares of the maximum are
 * crossed. OnHit lowers curHp_ first; then two tests decide whether a drop is reported, and two
 * count methods decide how much, raising dropCount_ and goldHammerCount_ so that no share pays
 * twice. OnEnter must set the hit points and clear both counts before the first hit.
 */
#include "world/GoldRushJunkModel.h"

#include <algorithm>

#include "Tessary/Log/LogEx.h"
#include "tables/Junk.h"
#include "tables/TableJunkData.h"

using Tessary::BigNum;

namespace {

constexpr int HAMMER_SHARES = 3;

}  // namespace

const Tessary::Table::TableJunkData* GoldRushJunkModel::tblData() const { return Tables::Junk::Get(key_); }

void GoldRushJunkModel::Renew(const std::string& key, const std::string& spineKey, int junkIdx) {
    key_ = key;
    spineKey_ = spineKey;
    junkIdx_ = junkIdx;
}

void GoldRushJunkModel::OnEnter(const BigNum& hp) {
    maxHp_ = hp;
    curHp_ = hp;
    dropCount_ = 0;
    goldHammerCount_ = 0;
}

int GoldRushJunkModel::TotalHit() const {
    const auto* row = tblData();
    const int total = row != nullptr ? row->scrapDropTotalHit() : 1;
    // The result divides maxHp_, so it must not be zero. A missing row gives 1 without the log.
    if (total < 1) {
        LogEx::E(Log::to, "junk {0} has scrapDropTotalHit {1}; it is read as 1", key_, total);
        return 1;
    }
    return total;
}

GoldRushJunkModel::HitResult GoldRushJunkModel::OnHit(BigNum damage) {
    damage.Truncate();
    curHp_ = curHp_ - damage;
    curHp_.Truncate();
    // Overkill stops at zero: with 30 left, a hit of 50 leaves 0. A negative value could reach
    // hammer shares beyond the third.
    if (curHp_ <= BigNum(0)) curHp_ = BigNum(0);
    HitResult result;
    if (IsDropOnHit(damage)) {
        result.scrapDropped = true;
        const auto* row = tblData();
        const int count = GetTotalDropCount();
        if (row != nullptr) result.scraps = drops_.Fill(count, [row](std::string& slot) { row->PickScrapInto(slot); });
    }
    if (IsHammerDropOnHit(damage)) {
        result.hammerDropped = true;
        result.hammers = GetGoldHammerDropCount();
    }
    result.isDie = curHp_ < BigNum(1);
    return result;
}

// Both tests take the damage off once more, so they already pass on the hit before the one that crosses a share;
// the counts below decide what is paid.
bool GoldRushJunkModel::IsDropOnHit(const BigNum& damage) const {
    const BigNum share = maxHp_ / BigNum(TotalHit());
    return curHp_ - damage <= maxHp_ - BigNum(dropCount_ + 1) * share;
}

bool GoldRushJunkModel::IsHammerDropOnHit(const BigNum& damage) const {
    const BigNum share = maxHp_ / BigNum(HAMMER_SHARES);
    return curHp_ - damage <= maxHp_ - BigNum(goldHammerCount_ + 1) * share;
}

int GoldRushJunkModel::GetTotalDropCount() {
    const auto* row = tblData();
    const int limit = TotalHit() - dropCount_;
    const BigNum share = maxHp_ / BigNum(TotalHit());
    int i = 0;
    // One hit can cross several shares. With 100 hit points in 5 shares and nothing paid, a drop
    // to 55 passes 80 and 60 but not 40, so two shares are counted; at 3 scraps a share that makes
    // 6, cut to the limit of 5.
    while (i < limit && curHp_ <= maxHp_ - BigNum(dropCount_ + 1) * share) {
        ++dropCount_;
        ++i;
    }
    return std::min(limit, i * (row != nullptr ? row->scrapDropPerHit() : 0));
}

int GoldRushJunkModel::GetGoldHammerDropCount() {
    // Capped by the row's share count as well, so a row of fewer than three shares pays fewer hammers.
    const int limit = TotalHit() - goldHammerCount_;
    const BigNum share = maxHp_ / BigNum(HAMMER_SHARES);
    int i = 0;
    // With 90 hit points the marks lie at 60, 30 and 0, so a first hit down to 25 pays two hammers
    // and leaves one for the end.
    while (i < limit && curHp_ <= maxHp_ - BigNum(goldHammerCount_ + 1) * share) {
        ++goldHammerCount_;
        ++i;
    }
    return i;
}

float GoldRushJunkModel::GetCurHpRatio() const {
    return static_cast<float>(curHp_ / maxHp_);
}

const std::string& GoldRushJunkModel::GetCurSkinName(const std::vector<std::string>& skins) const {
    static const std::string none;
    if (skins.empty()) return none;
    const int n = static_cast<int>(skins.size());
    const float ratio = GetCurHpRatio();
    for (int i = 0; i < n; ++i) {
        // The thresholds fall evenly to 0. With three skins they are 2/3, 1/3 and 0, so a ratio of
        // 0.5 takes the second skin, and an empty junk still gets the last one.
        if (ratio >= static_cast<float>(n - 1 - i) / static_cast<float>(n)) return skins[static_cast<size_t>(i)];
    }
    LogEx::E(Log::to, "no skin for hit-point ratio {0} ({1} of {2} skins)", ratio, 1.0f / static_cast<float>(n), n);
    return none;
}

std::vector<std::string> GoldRushJunkModel::GenerateScrapsWhenDie() const {
    const auto* row = tblData();
    return row != nullptr ? row->GenerateScrapsWhenDie() : std::vector<std::string>{};
}
