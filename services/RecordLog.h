/*
 * Declares a recorder without fields, so one object can serve any number of callers.
 */
#pragma once

#include "userdata/IRecordLog.h"

// The facade's grants and spends, reported through the analytics manager.
class RecordLog : public IRecordLog {
public:
    void SendAddAsset(AssetKind kind, int amount, Contents contents) override;
    void SendSubAsset(AssetKind kind, int amount, Contents contents) override;
    // Big-number currencies have only this gain call here, in line with LogManager, which does not
    // report their spending.
    void SendAddBigset(BigsetKind kind, const Tessary::BigNum& amount, Contents contents) override;
    void SendGetManager(const std::string& managerKey, int count, Contents contents) override;
    void SendGetPet(const std::string& petKey, Contents contents) override;
    void SendEventEnd() override;
};
