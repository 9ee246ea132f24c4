/*
 * Turns a factory row's text prices into numbers once at load, so that the getters hand out
 * references without parsing again. Until Initialize has run, the parsed price lists are empty.
 */
#include "tables/TableFactoryData.h"

#include "flow/ResourceManager.h"
#include "tables/FactoryNames.h"

namespace Tessary::Table {

namespace {

std::vector<BigNum> ParseAll(const std::vector<std::string>& texts) {
    std::vector<BigNum> nums;
    nums.reserve(texts.size());
    for (const std::string& text : texts) nums.push_back(BigNum::FromString(text));
    return nums;
}

}  // namespace

void TableFactoryData::Initialize() {
    BaseTableFactoryData::Initialize();
    // The base must be named here: this class's own getters hide the text columns and would return
    // the very fields being filled.
    _managerSlotCostNums = ParseAll(BaseTableFactoryData::managerSlotCosts());
    _staffSlotCostNums = ParseAll(BaseTableFactoryData::staffSlotCosts());
    _valueDefaultNum = BigNum::FromString(BaseTableFactoryData::valueDefault());
    _upCostDefaultNum = BigNum::FromString(BaseTableFactoryData::upCostDefault());
    _buyCostNum = BigNum::FromString(BaseTableFactoryData::buyCost());
}

const ISprite* TableFactoryData::GetTypeSprite() const { return ResourceManager::In()->GetSprite(spriteTypeIcon()); }

int TableFactoryData::GetReqAutoLv(int curFacEvLv) const {
    const std::vector<int>& lvs = reqAutoLvs();
    // With levels {10, 25, 50}, evolution level 1 gives 25, while 3 and also a negative level give
    // the last entry, 50. An empty list gives 0.
    if (curFacEvLv >= 0 && curFacEvLv < static_cast<int>(lvs.size())) return lvs[static_cast<std::size_t>(curFacEvLv)];
    return lvs.empty() ? 0 : lvs.back();
}

std::string TableFactoryData::GetFactoryTypeName() const {
    return FactoryNames::TypeName(factoryType(), manufactureType());
}

}  // namespace Tessary::Table
