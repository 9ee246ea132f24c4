#pragma once

#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "Tessary/Util/EnumNames.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/WeakRef.h"
#include "world/FactoryWayInfo.h"
#include "world/ProductState.h"
#include "world/UnitModel.h"

class Factory;

namespace GameUnit {

class Product;

// The state of a product: its value, its grade (its key is the Product row of that grade), the floor it rides
// and the way point it heads for.
class ProductModel : public UnitModel {
public:
    // What finishing a move leads to.
    enum class ArrivedType : int32_t { None = 0, LastWayPoint = 1, ArrivedPacker = 2 };
    TESSARY_ENUM_IN_CLASS(ArrivedType, None, LastWayPoint, ArrivedPacker);

    ProductModel(platform::WeakRef<Unit> unit, std::string key, std::string worldKey);

    Tessary::BigNum value;
    int grade = 1;
    FactoryWayInfo wayInfo;
    int curWayIdx = 0;
    platform::WeakRef<Factory> curFactory;
    float generateDropTerm = 0.2f;
    float nextFacDropTerm = 0.5f;
    float upgradeWaitTime = 0.0f;
    ProductState state = ProductState::OnGenerate;

    static constexpr float UPGRADE_TIMEOUT = 3.0f;

    float moveSpeed() const;
    // The way point headed for.
    platform::Vector3 GetDestination() const;
    Product* product() const;

    void Activate() override;
    void SetStartValue(const Tessary::BigNum& startValue) { value = startValue; }
    // Onto that floor, at its first way point; none leaves the product on no floor.
    void SetNextFactory(Factory* floor);
    // At the last way point of a floor that is not the packer's, the product waits for its controller to put it
    // onto the floor below (SetNextFactory).
    ArrivedType OnMoveComplete();
    void ArrivePacker();
    void OnUpGradeComplete(const Tessary::BigNum& addValue);
    bool IsUpgradable(int upgradeGrade) const;
    // std::out_of_range ("state") for a value outside the states.
    void OnTransition(ProductState next);
};

}  // namespace GameUnit
