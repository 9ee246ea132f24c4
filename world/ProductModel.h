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

// The state of a product: its value, its grade (its key is the Product row of that grade), the floor it rides
// and the way point it heads for.
class ProductModel : public UnitModel {
public:
    // What finishing a move leads to.
    enum class ArrivedType : int32_t { None = 0, LastWayPoint = 1, ArrivedPacker = 2 };
    TESSARY_ENUM_IN_CLASS(ArrivedType, None, LastWayPoint, ArrivedPacker);

    ProductModel(platform::WeakRef<Unit> unit, std::string key, std::string worldKey);

    static constexpr float UPGRADE_TIMEOUT = 3.0f;

    const Tessary::BigNum& value() const { return value_; }
    int grade() const { return grade_; }
    const FactoryWayInfo& wayInfo() const { return wayInfo_; }
    int curWayIdx() const { return curWayIdx_; }
    // The floor the product rides; none between floors past the last.
    const platform::WeakRef<Factory>& curFactory() const { return curFactory_; }
    float generateDropTerm() const { return generateDropTerm_; }
    float nextFacDropTerm() const { return nextFacDropTerm_; }
    float upgradeWaitTime() const { return upgradeWaitTime_; }
    ProductState state() const { return state_; }

    float moveSpeed() const;
    // The way point headed for; where the product is (here) while its floor has not worked out its way yet.
    platform::Vector3 GetDestination(const platform::Vector3& here) const;

    void Activate() override;
    void SetStartValue(const Tessary::BigNum& startValue) { value_ = startValue; }
    // Onto that floor, at the first point of its way (none: no way yet); isPacker says the floor is the sale
    // floor, whose last way point packs the product. The controller reads all three off the floor.
    void SetNextFactory(platform::WeakRef<Factory> floor, const FactoryWayInfo* floorWay, bool isPacker);
    // Time spent waiting for the staff member that took the product.
    void AddUpgradeWaitTime(float seconds) { upgradeWaitTime_ += seconds; }
    // At the last way point of a floor that is not the packer's, the product waits for its controller to put it
    // onto the floor below (SetNextFactory).
    ArrivedType OnMoveComplete();
    void ArrivePacker();
    void OnUpGradeComplete(const Tessary::BigNum& addValue);
    bool IsUpgradable(int upgradeGrade) const;
    // std::out_of_range ("state") for a value outside the states.
    void OnTransition(ProductState next);

private:
    Tessary::BigNum value_;
    int grade_ = 1;
    FactoryWayInfo wayInfo_;
    int curWayIdx_ = 0;
    platform::WeakRef<Factory> curFactory_;
    bool curFactoryIsPacker_ = false;
    float generateDropTerm_ = 0.2f;
    float nextFacDropTerm_ = 0.5f;
    float upgradeWaitTime_ = 0.0f;
    ProductState state_ = ProductState::OnGenerate;
};

}  // namespace GameUnit
