#pragma once

#include <functional>

#include "Tessary/BigNum/BigNum.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/WeakRef.h"
#include "world/Unit.h"

namespace platform {
class Transform;
}
class PackageModel;
class PackageView;

// A package of the sale floor: an equal share of a load that slides to a point above the truck, tells the truck,
// then drops into its box and leaves.
class Package : public Unit {
public:
    using LoadedAction = std::function<void(int)>;

    static constexpr const char* TEMPLATE = "Package";

    PackageModel* Model() const { return model_.get(); }
    PackageView* View() const { return view_.get(); }
    platform::Vector3 wayPoint;
    float _dropSpeedRatio = 0.0f;
    float _dropOffset = 0.0f;

    void OnEnter(std::unique_ptr<UnitModel> model) override;
    void OnExit() override;
    void Activate(const platform::Vector3& pos) override { Unit::Activate(pos); }

    // Starts the flight: (1 - dropSpeedRatio) of the duration to the way point, the rest dropping into the box.
    void SetValue(const Tessary::BigNum& value, int trfIndex, const platform::Vector3& way, float duration,
                  float dropSpeedRatio, float dropOffset);
    void LoadUpTruck();
    // From dropOffset above the box down into it; without a box the package lands where it is.
    void LoadUpBox(platform::Transform* trfTarget, int index, LoadedAction action);

private:
    platform::WeakRef<PackageModel> model_;
    platform::WeakRef<PackageView> view_;
};
