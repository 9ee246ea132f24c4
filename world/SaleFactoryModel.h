#pragma once

#include "Tessary/BigNum/BigNum.h"
#include "world/FactoryModel.h"
#include "world/SaleState.h"

// The sale floor's state: its cycle, the trip's clock and the amount taken from the packer for the current trip.
// Main stat F_SaleCapacity (the most one trip carries), sub stat F_SaleDelay (one trip's seconds).
class SaleFactoryModel : public FactoryModel {
public:
    SaleFactoryModel(platform::WeakRef<Unit> unit, std::string key, std::string worldKey)
        : FactoryModel(unit, std::move(key), std::move(worldKey)) {}

    SaleState state() const { return state_; }
    float truckSaleTick() const { return truckSaleTick_; }
    float truckSaleTerm() const { return truckSaleTerm_; }
    const Tessary::BigNum& loadAmount() const { return loadAmount_; }
    void loadAmount(const Tessary::BigNum& value) { loadAmount_ = value; }

    void Activate() override;
    // Runs the trip's clock while the truck is away; the sale factory ends the sale once IsSaleOver.
    void Process() override;
    bool IsSaleOver() const { return state_ == SaleState::Sale && truckSaleTerm_ <= truckSaleTick_; }
    Tessary::BigNum GetMainStat() const override;
    float GetSubStat() const override;

    // The trip's term is taken when the sale starts, with the truck's burning at that moment.
    void OnTransition(SaleState next, bool truckBurning = false);
    // The trip less the two drives, shortened while the truck burns; may be 0 or less (the sale ends at once).
    float GetSaleTerm(bool truckBurning) const;
    bool HasMoneyInPacker() const;
    Tessary::BigNum GetPackerValue() const;
    Tessary::BigNum GetLoadAmount(const Tessary::BigNum& loadPower) const;
    void ProductArrivedPacker(const Tessary::BigNum& value);

private:
    SaleState state_ = SaleState::Idle;
    float truckSaleTick_ = 0.0f;
    float truckSaleTerm_ = 0.0f;
    Tessary::BigNum loadAmount_;
};
