#pragma once

#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "kinds/AssetKind.h"
#include "kinds/BigsetKind.h"

// The progression's conditions that the facade's grants and spends raise: the rules above the records count them.
class IRecordConditions {
public:
    virtual ~IRecordConditions() = default;
    virtual void AddAsset(AssetKind kind, int amount) = 0;
    virtual void SubAsset(AssetKind kind, int amount) = 0;
    virtual void AddBigSet(BigsetKind kind, const Tessary::BigNum& amount) = 0;
    virtual void SubBigset(BigsetKind kind, const Tessary::BigNum& amount) = 0;
    virtual void OnGetManager(const std::string& managerKey, int count) = 0;
};
