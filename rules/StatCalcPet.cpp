/*
 * Values pets by the same growth formula as managers, default x increase^(level - 1), and
 * multiplies the player's pets of one factory kind into a single factor. The three public product
 * getters differ just in the factory kind they hand to TypeProduct, which yields 1 when there is
 * no user data.
 */
#include "rules/StatCalcPet.h"

#include <algorithm>

#include "rules/Logic_Pet.h"
#include "tables/Pet.h"
#include "tables/TablePetData.h"
#include "userdata/PetInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

using Tessary::BigNum;

namespace {

BigNum PetValue(const std::string& key, int exponent) {
    const auto* row = Tables::Pet::Get(key);
    if (row == nullptr) return BigNum(1);
    return BigNum(row->statMainDefault()) * BigNum::Pow(row->statMainInc(), static_cast<double>(exponent));
}

BigNum TypeProduct(WorldType wType, FactoryType facType) {
    BigNum product(1);
    // Pets never work in event worlds.
    if (wType != WorldType::Main) return product;
    UserData::UserDataCore* data = User::data();
    if (data == nullptr) return product;
    const auto petInfo = data->petInfo();
    for (const auto& key : Logic_Pet::GetPetKeysFromFacType(facType)) {
        product *= StatCalcPet::CalcPetrMainStat(key, petInfo->GetLv(key));
    }
    return product;
}

}  // namespace

// The exponent is not floored: with a default of 10 and an increase of 2, level 0 gives 10 x 2^-1
// = 5.
BigNum StatCalcPet::CalcPetrMainStat(const std::string& key, int level) { return PetValue(key, level - 1); }

// The floor at exponent 0 turns that same level 0 into 10.
BigNum StatCalcPet::CalcPetStat(const std::string& key, int level) { return PetValue(key, std::max(level - 1, 0)); }

BigNum StatCalcPet::GetPetStat(const std::string& key, int level, STAT stat) {
    const auto* row = Tables::Pet::Get(key);
    if (row == nullptr || row->statMain() != stat) return BigNum(1);
    return CalcPetStat(key, level);
}

BigNum StatCalcPet::GetDismantleATkPetStat(WorldType wType) { return TypeProduct(wType, FactoryType::Dismantle); }

BigNum StatCalcPet::GetUpgradePowerPetStat(WorldType wType) { return TypeProduct(wType, FactoryType::Manufacture); }

BigNum StatCalcPet::GetSaleCapacityPetStat(WorldType wType) { return TypeProduct(wType, FactoryType::Sale); }
