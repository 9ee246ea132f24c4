#pragma once

#include "Tessary/BigNum/BigNum.h"
#include "world/TruckState.h"
#include "world/UnitSpineModel.h"

// The truck's trip: the capacity it was loaded with and what has landed so far. Its state reads Idle throughout:
// the sale factory's state is the one that decides.
class TruckModel : public UnitSpineModel {
public:
    TruckModel(platform::WeakRef<Unit> unit, std::string key, std::string worldKey, std::string spineKey);

    // The box and money places of the skeleton: the whole part of "SALE_TRUCK_MAX_LOAD_COUNT".
    const int MAX_LOAD_COUNT;

    const Tessary::BigNum& loadPower() const { return loadPower_; }
    const Tessary::BigNum& curLoadedValue() const { return curLoadedValue_; }
    int packageArrivedCount() const { return packageArrivedCount_; }
    TruckState state() const { return state_; }

    void Activate() override { state_ = TruckState::Idle; }
    std::string GetCurSkinName(bool isFirst) const override {
        (void)isFirst;
        return {};
    }
    void OnLoadStart(const Tessary::BigNum& power);
    // One more package landed in the truck, worth value.
    void OnPackageArrived(const Tessary::BigNum& value);
    void ReturnFromSale();
    void OnStartReturn() {}

private:
    Tessary::BigNum loadPower_;
    Tessary::BigNum curLoadedValue_;
    int packageArrivedCount_ = 0;
    TruckState state_ = TruckState::Idle;
};
