#pragma once

#include "Tessary/BigNum/BigNum.h"
#include "world/TruckState.h"
#include "world/UnitSpineModel.h"

// The truck's trip: the capacity it was loaded with and what has landed so far. Its state reads Idle throughout:
// the sale factory's state is the one that decides.
class TruckModel : public UnitSpineModel {
public:
    TruckModel(Unit* unit, std::string key, std::string worldKey, std::string spineKey);

    // The box and money places of the skeleton: the whole part of "SALE_TRUCK_MAX_LOAD_COUNT".
    int MAX_LOAD_COUNT = 0;
    Tessary::BigNum loadPower;
    Tessary::BigNum curLoadedValue;
    int packageArrivedCount = 0;
    TruckState state = TruckState::Idle;

    void Activate() override { state = TruckState::Idle; }
    std::string GetCurSkinName(bool isFirst) const override {
        (void)isFirst;
        return {};
    }
    void OnLoadStart(const Tessary::BigNum& power);
    void ReturnFromSale();
    void OnStartReturn() {}
};
