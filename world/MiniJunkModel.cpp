#include "world/MiniJunkModel.h"

#include <algorithm>
#include <cmath>

#include "Tessary/Log/LogEx.h"
#include "tables/Define.h"
#include "tables/Junk.h"
#include "tables/TableJunkData.h"

using Tessary::BigNum;

const Tessary::Table::TableJunkData* MiniJunkModel::tblData() const { return Tables::Junk::Get(key); }

void MiniJunkModel::OnEnter() {
    state = State::HitReady;
    maxHp = Tables::Define::GetBig("MINIGAME_JUNKHP") *
            BigNum::Pow(Tables::Define::GetNumber("MINIGAME_JUNKHP_INCREASE"), junkHpRatio);
    dropCount = 0;
    junkHpRatio = 0;
    curHp = maxHp;
}

void MiniJunkModel::OnExit() {
    dropCount = 0;
    junkHpRatio = 0;
    state = State::None;
}

int MiniJunkModel::TotalHit() const {
    const auto* row = tblData();
    const int total = row != nullptr ? row->scrapDropTotalHit() : 1;
    if (total < 1) {
        LogEx::E(Log::to, "junk {0} has scrapDropTotalHit {1}; it is read as 1", key, total);
        return 1;
    }
    return total;
}

MiniJunkModel::HitResult MiniJunkModel::OnHit(BigNum damage) {
    damage.Truncate();
    curHp = curHp - damage;
    curHp.Truncate();
    if (curHp <= BigNum(0)) curHp = BigNum(0);
    HitResult result;
    if (IsDropOnHit(damage)) {
        result.scrapDropped = true;
        const int count = GetTotalDropCount();
        if (const auto* row = tblData()) result.scraps = row->GenerateScraps(count);
    }
    result.isDie = curHp < BigNum(1);
    return result;
}

// Looks one hit ahead, as the gold junk does; the count below decides what is paid.
bool MiniJunkModel::IsDropOnHit(const BigNum& damage) const {
    return curHp - damage <= maxHp - BigNum(dropCount + 1) * (maxHp / BigNum(TotalHit()));
}

int MiniJunkModel::GetTotalDropCount() {
    const auto* row = tblData();
    const BigNum step(std::floor(static_cast<float>(maxHp / BigNum(TotalHit()))));
    const int remaining = TotalHit() - dropCount;
    int i = 0;
    while (i < remaining && curHp <= maxHp - BigNum(dropCount + 1) * step) {
        ++dropCount;
        ++i;
    }
    return std::min(remaining, i * (row != nullptr ? row->scrapDropPerHit() : 0));
}

float MiniJunkModel::GetCurHpRatio() const { return static_cast<float>(curHp / maxHp); }
