/*
 * Prepares a pass row's required money and its normal and premium rewards at load, then answers
 * questions about them. GetRewardInfo replaces a dynamic-pet entry with the pet named by the
 * installed shop state, whereas GetRewardKey and GetRewardAmount give the table's values as
 * written.
 */
#include "tables/TableEventPassData.h"

#include <stdexcept>

#include "tables/ShopTableState.h"

namespace Tessary::Table {

void TableEventPassData::Initialize() {
    BaseTableEventPassData::Initialize();
    // The member hides the base accessor of the same name, so the qualifier is needed to reach the
    // text being parsed.
    reqMoney = BigNum::FromString(BaseTableEventPassData::reqMoney());
    _rInfoNormal = RewardInfo::New(normalReward(), BigNum(static_cast<double>(normalRewardCount())));
    _rInfoPremium = RewardInfo::New(premiumReward(), BigNum(static_cast<double>(premiumRewardCount())));
}

RewardInfo TableEventPassData::_GetRewardInfoOnTable(EventRewardType type) const {
    switch (type) {
        case EventRewardType::Normal:
            return _rInfoNormal;
        case EventRewardType::Premium:
            return _rInfoPremium;
    }
    throw std::out_of_range("type");
}

bool TableEventPassData::IsDynamicPet(EventRewardType type) const {
    return _GetRewardInfoOnTable(type).key == DYNAMIC_PET;
}

RewardInfo TableEventPassData::_GetRewardInfoDynamicPet(EventRewardType type) const {
    // The amount is 1 whatever the row's count says, and without an installed shop state the key
    // is empty.
    return RewardInfo::New(ShopTableState::GetDynamicPetReward(Key(), type), BigNum(1.0));
}

RewardInfo TableEventPassData::GetRewardInfo(EventRewardType type) const {
    return IsDynamicPet(type) ? _GetRewardInfoDynamicPet(type) : _GetRewardInfoOnTable(type);
}

const std::string& TableEventPassData::GetRewardKey(bool hasPremiumPass) const {
    return hasPremiumPass ? premiumReward() : normalReward();
}

BigNum TableEventPassData::GetRewardAmount(bool hasPremiumPass) const {
    return BigNum(static_cast<double>(hasPremiumPass ? premiumRewardCount() : normalRewardCount()));
}

}  // namespace Tessary::Table
