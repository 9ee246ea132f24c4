#include "world/TruckModel.h"

#include "tables/Define.h"

TruckModel::TruckModel(Unit* unit, std::string key, std::string worldKey, std::string spineKey)
    : UnitSpineModel(unit, std::move(key), std::move(worldKey), std::move(spineKey)),
      MAX_LOAD_COUNT(static_cast<int>(Tables::Define::GetNumber("SALE_TRUCK_MAX_LOAD_COUNT"))) {}

void TruckModel::OnLoadStart(const Tessary::BigNum& power) {
    loadPower = power;
    curLoadedValue = 0;
}

void TruckModel::ReturnFromSale() {
    loadPower = 0;
    curLoadedValue = 0;
    packageArrivedCount = 0;
}
