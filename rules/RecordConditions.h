#pragma once

#include "userdata/IRecordConditions.h"

// The facade's conditions through the condition hub, which is made on first use unless the application is quitting.
class RecordConditions : public IRecordConditions {
public:
    void AddAsset(AssetKind kind, int amount) override;
    void SubAsset(AssetKind kind, int amount) override;
    void AddBigSet(BigsetKind kind, const Tessary::BigNum& amount) override;
    void SubBigset(BigsetKind kind, const Tessary::BigNum& amount) override;
    void OnGetManager(const std::string& managerKey, int count) override;
};
