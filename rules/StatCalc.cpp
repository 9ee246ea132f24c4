/*
 * Computes a junk item's maximum health from its world row and junk row.
 */
#include "rules/StatCalc.h"

#include <algorithm>

#include "tables/Junk.h"
#include "tables/TableJunkData.h"
#include "tables/TableWorldData.h"
#include "tables/World.h"

using Tessary::BigNum;

BigNum StatCalc::GetJunkMaxHp(const std::string& junkKey, const std::string& worldKey, int junkIndex) {
    const auto* world = Tables::World::Get(worldKey);
    const auto* junk = Tables::Junk::Get(junkKey);
    if (world == nullptr || junk == nullptr) return BigNum();
    // The smaller of cap and index is the exponent: a cap of 50 holds index 80 at 50. With junkHP
    // 10, multiple 2, hpRate 1.5 and index 3 the result is 10 x 8 x 1.5 = 120.
    const double n = static_cast<double>(BigNum(static_cast<float>(std::min(world->junkHPMaxCount(), junkIndex))));
    return BigNum(world->junkHP()) * BigNum::Pow(static_cast<double>(world->junkHPMultiple()), n) *
           BigNum(junk->hpRate());
}
