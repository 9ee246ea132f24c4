#include "world/StatJunk.h"

#include "rules/StatCalc.h"
#include "rules/StatResearch.h"

using Tessary::BigNum;

void StatJunk::NewStats() {
    _stats = DicStat(2);
    _stats.Set(STAT::Hp, BigNum());
    _stats.Set(STAT::MaxHp, BigNum());
}

void StatJunk::CalcStats() {
    float r = 1.0f;
    if (_junk.worldType() == WorldType::Main) r = StatResearch::In()->GetStat(STAT::R_ReduceJunkHp);
    // Never below one hit point, however small the table values or strong the research.
    const BigNum maxHp =
        BigNum::Max(BigNum(1), StatCalc::GetJunkMaxHp(_junk.key(), _junk.worldKey(), _junk.junkIndex()) * BigNum(r));
    _stats[STAT::MaxHp] = maxHp;
    _stats[STAT::Hp] = maxHp;
}
