#pragma once

#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "flow/IIncomeEstimate.h"

// The world's income per second when nobody taps: the packer's inflow, capped by what the trucks deliver. It
// reads the world on screen through the unit registry and recomputes only on the first read after SetDirty.
// A float step whose divisor is 0 (a floor without staff slots, a produce time of 0) contributes nothing, so the
// estimate stays finite.
class ProfitPerSec : public IIncomeEstimate {
public:
    Tessary::BigNum value() override;
    void value(const Tessary::BigNum& v) { _value = v; }
    void SetDirty() override { isDirty = true; }
    bool IsDirty() const override { return isDirty; }
    void Refresh();

    Tessary::BigNum GetPerDeliveryValue() const;
    Tessary::BigNum GetPerPackerLoadValue() const;
    Tessary::BigNum GetAvgTotalProductValue() const;
    Tessary::BigNum GetAvgManufactureValue(const std::string& facKey) const;
    Tessary::BigNum GetManufactureValue(const std::string& facKey) const;
    float GetManufactureEfficiency(const std::string& facKey) const;
    float GetPreviousManuFacProduceTime(const std::string& facKey) const;
    float GetAvgManuFactureTime(const std::string& facKey) const;
    float GetManufactureFacAutoEfficiency(const std::string& facKey) const;
    float GetScrapProduceEfficiency() const;
    float GetPerProduceEfficiency() const;
    float GetPerScrapProduce() const;
    float GetScrapCollectCount() const;
    float JunkDestructionTime() const;
    float PerScrapConsumption() const;
    Tessary::BigNum GetTotalDismantleManDPS() const;
    Tessary::BigNum GetDismantleManDPS(const std::string& key) const;

private:
    Tessary::BigNum _value;
    bool isDirty = true;
};
