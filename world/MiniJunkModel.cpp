/*
 * Turns damage on a pile into chips and a death flag. OnEnter has to run first, because the drop
 * tests and the ratio measure against the full hit points it sets. OnHit subtracts the damage,
 * then moves the shared drop count past the thresholds crossed.
 */
#include "world/MiniJunkModel.h"

#include <algorithm>
#include <cmath>

#include "Tessary/Log/LogEx.h"
#include "tables/Define.h"
#include "tables/Junk.h"
#include "tables/TableJunkData.h"

using Tessary::BigNum;

const Tessary::Table::TableJunkData* MiniJunkModel::tblData() const { return Tables::Junk::Get(key_); }

void MiniJunkModel::OnEnter() {
    state_ = State::HitReady;
    // The exponent is read here before it is zeroed below: growth 2 after three piles multiplies
    // the base by 8.
    maxHp_ = Tables::Define::GetBig("MINIGAME_JUNKHP") *
            BigNum::Pow(Tables::Define::GetNumber("MINIGAME_JUNKHP_INCREASE"), junkHpRatio_);
    dropCount_ = 0;
    junkHpRatio_ = 0;
    curHp_ = maxHp_;
}

void MiniJunkModel::OnExit() {
    dropCount_ = 0;
    junkHpRatio_ = 0;
    state_ = State::None;
}

int MiniJunkModel::TotalHit() const {
    const auto* row = tblData();
    const int total = row != nullptr ? row->scrapDropTotalHit() : 1;
    if (total < 1) {
        LogEx::E(Log::to, "junk {0} has scrapDropTotalHit {1}; it is read as 1", key_, total);
        return 1;
    }
    return total;
}

MiniJunkModel::HitResult MiniJunkModel::OnHit(BigNum damage) {
    damage.Truncate();
    curHp_ = curHp_ - damage;
    curHp_.Truncate();
    if (curHp_ <= BigNum(0)) curHp_ = BigNum(0);
    HitResult result;
    if (IsDropOnHit(damage)) {
        result.scrapDropped = true;
        const int count = GetTotalDropCount();
        if (const auto* row = tblData()) result.scraps = row->GenerateScraps(count);
    }
    result.isDie = curHp_ < BigNum(1);
    return result;
}

// Looks one hit ahead, as the gold junk does; the count below decides what is paid.
bool MiniJunkModel::IsDropOnHit(const BigNum& damage) const {
    // With 100 hit points, 4 total hits and nothing paid, the threshold is 75. A hit of 10 that
    // leaves 85 passes, yet the count that follows is 0.
    return curHp_ - damage <= maxHp_ - BigNum(dropCount_ + 1) * (maxHp_ / BigNum(TotalHit()));
}

int MiniJunkModel::GetTotalDropCount() {
    const auto* row = tblData();
    // Rounded down, so the last threshold stays at or above zero: 10 over 3 gives 7, 4 and 1.
    const BigNum step(std::floor(static_cast<float>(maxHp_ / BigNum(TotalHit()))));
    const int remaining = TotalHit() - dropCount_;
    int i = 0;
    while (i < remaining && curHp_ <= maxHp_ - BigNum(dropCount_ + 1) * step) {
        ++dropCount_;
        ++i;
    }
    // With 3 shares left, 2 thresholds crossed and 2 chips per hit, this returns 3, not 4.
    return std::min(remaining, i * (row != nullptr ? row->scrapDropPerHit() : 0));
}

float MiniJunkModel::GetCurHpRatio() const { return static_cast<float>(curHp_ / maxHp_); }
