#pragma once

#include "Tessary/BigNum/BigNum.h"
#include "world/FactoryModel.h"
#include "world/SaleState.h"

class SaleFactory;

// The sale floor's state: its cycle, the trip's clock and the amount taken from the packer for the current trip.
// Main stat F_SaleCapacity (the most one trip carries), sub stat F_SaleDelay (one trip's seconds).
class SaleFactoryModel : public FactoryModel {
public:
    SaleFactoryModel(Unit* unit, std::string key, std::string worldKey, SaleFactory* owner = nullptr)
        : FactoryModel(unit, std::move(key), std::move(worldKey)), factory(owner) {}

    SaleState state = SaleState::Idle;
    float truckSaleTick = 0.0f;
    float truckSaleTerm = 0.0f;
    Tessary::BigNum loadAmount;
    SaleFactory* factory = nullptr;

    void Activate() override;
    void Process() override;
    Tessary::BigNum GetMainStat() const override;
    float GetSubStat() const override;

    void OnTransition(SaleState next);
    // The trip less the two drives, shortened while the truck burns; may be 0 or less (the sale ends at once).
    float GetSaleTerm() const;
    bool HasMoneyInPacker() const;
    Tessary::BigNum GetPackerValue() const;
    Tessary::BigNum GetLoadAmount(const Tessary::BigNum& loadPower) const;
    void ProductArrivedPacker(const Tessary::BigNum& value);
};
