#pragma once

#include <string>
#include <vector>

#include "Tessary/BigNum/BigNum.h"
#include "tables/generated/BaseTableFactoryData.h"

class ISprite;

namespace Tessary::Table {

// A factory of one world. Its prices and base value are parsed once at load; the parsed forms stand in for the
// text columns of the same names.
class TableFactoryData : public BaseTableFactoryData {
public:
    using BaseTableFactoryData::BaseTableFactoryData;

    void Initialize() override;

    const std::vector<BigNum>& managerSlotCosts() const { return _managerSlotCostNums; }
    const std::vector<BigNum>& staffSlotCosts() const { return _staffSlotCostNums; }
    const BigNum& valueDefault() const { return _valueDefaultNum; }
    const BigNum& upCostDefault() const { return _upCostDefaultNum; }
    const BigNum& buyCost() const { return _buyCostNum; }

    // The display name of the factory's kind ("Hammer Line").
    std::string GetFactoryTypeName() const;
    const ISprite* GetTypeSprite() const;
    // The manager level that makes the factory run by itself at an evolution level; past the list, its last entry.
    int GetReqAutoLv(int curFacEvLv) const;

private:
    std::vector<BigNum> _managerSlotCostNums;
    std::vector<BigNum> _staffSlotCostNums;
    BigNum _valueDefaultNum;
    BigNum _upCostDefaultNum;
    BigNum _buyCostNum;
};

}  // namespace Tessary::Table
