/*
 * Supplies the attack figures of the gold rush: two come from constants in the define table, one
 * from multiplying the managers' main stats.
 */
#include "rules/StatCalcRush.h"

#include "tables/Define.h"
#include "userdata/ManagerInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "kinds/STAT.h"
#include "rules/StatCalcManager.h"

using Tessary::BigNum;

namespace {
const std::string RUSH_GOLD_ATK = "RUSH_GOLD_ATK";
const std::string DISMANTLE_TOUCH_ATKRATE = "DISMANTLE_TOUCH_ATKRATE";
}  // namespace

BigNum StatCalcRush::GetRushATK() { return BigNum(Tables::Define::GetNumber(RUSH_GOLD_ATK)); }

BigNum StatCalcRush::GetManagersRushAtk(const std::vector<std::string>& managers) {
    BigNum product(1);
    UserData::UserDataCore* data = User::data();
    for (const auto& key : managers) {
        // Without user data, managers count at level 1, their plain default. Those whose main stat
        // is not M_Atk contribute 1 and leave the product unchanged.
        const int lv = data != nullptr ? data->manInfo()->GetLv(key) : 1;
        product *= StatCalcManager::GetManagerMainStat(key, lv, STAT::M_Atk);
    }
    return product;
}

BigNum StatCalcRush::GetTouchATK(const BigNum& dismantleAtk) {
    return BigNum(Tables::Define::GetNumber(DISMANTLE_TOUCH_ATKRATE)) * dismantleAtk;
}
