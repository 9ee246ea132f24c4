#pragma once

#include <functional>

#include "Tessary/BigNum/BigNum.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/WeakRef.h"
#include "world/TruckState.h"
#include "world/Unit.h"

class Burner;
class Package;
class TruckModel;
class TruckView;

// The sale floor's truck: it counts the packages that land in it, shows a box for each, drives off and back on
// the sale factory's orders and hands taps to it. It decides nothing about money.
class Truck : public Unit {
public:
    using State = TruckState;
    using Action = std::function<void()>;

    static constexpr const char* TEMPLATE = "Truck";

    TruckModel* Model() const { return model_.get(); }
    TruckView* View() const { return view_.get(); }
    platform::WeakRef<Burner> burner;  // on the template

    void OnEnter(std::unique_ptr<UnitModel> model) override;
    void OnExit() override;
    void Activate(const platform::Vector3& pos) override;
    void OnEvent(Tessary::EventMessage* msg) override;

    void Transition(State state, bool forceUpdate = false);
    bool IsState(State state) const;
    void OnLoadStart(const Tessary::BigNum& loadPower);
    void Departure(const platform::Vector3& salePos, Action onComplete);
    void Return(const platform::Vector3& returnPos, const platform::Vector3& loadedPos, Action onComplete);
    void OnPackageArrivedTruck(const Tessary::BigNum& value, Package* package, int index);
    void OnLoadedPackage(int index);
    // A tap on the truck, handed to whoever set the touch action (its sale floor).
    void OnTouch();
    void touchAction(Action onTouch) { onTouch_ = std::move(onTouch); }

private:
    platform::WeakRef<TruckModel> model_;
    platform::WeakRef<TruckView> view_;
    Action onTouch_;
};
