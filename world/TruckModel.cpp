/*
 * Keeps the running totals of one truck trip: a load start sets the capacity and zeroes the value,
 * each arrival adds to value and count, and the return zeroes all three.
 */
#include "world/TruckModel.h"

#include "tables/Define.h"

TruckModel::TruckModel(platform::WeakRef<Unit> unit, std::string key, std::string worldKey, std::string spineKey)
    : UnitSpineModel(unit, std::move(key), std::move(worldKey), std::move(spineKey)),
      MAX_LOAD_COUNT(static_cast<int>(Tables::Define::GetNumber("SALE_TRUCK_MAX_LOAD_COUNT"))) {}

void TruckModel::OnLoadStart(const Tessary::BigNum& power) {
    loadPower_ = power;
    curLoadedValue_ = 0;
}

void TruckModel::OnPackageArrived(const Tessary::BigNum& value) {
    packageArrivedCount_ += 1;
    curLoadedValue_ += value;
}

void TruckModel::ReturnFromSale() {
    loadPower_ = 0;
    curLoadedValue_ = 0;
    packageArrivedCount_ = 0;
}
