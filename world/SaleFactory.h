#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Tessary/BigNum/BigNum.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"
#include "kinds/BigsetKind.h"
#include "world/Factory.h"
#include "world/SaleFactoryConfig.h"
#include "world/SaleState.h"
#include "kinds/WorldType.h"

namespace platform {
class Transform;
}
class SaleFactoryModel;
class SaleFactoryView;
class Truck;

// The last floor of the column, where production turns into money: products fill the world's packer wallet, the
// truck loads at most its capacity per trip while packages fly into it, the load is paid into the world's money
// wallet when loading ends, then the truck drives off and comes back. Without a manager that runs the floor, each
// load waits for a tap on the truck.
class SaleFactory : public Factory {
public:
    using State = SaleState;

    SaleFactoryModel* Model() const { return model_.get(); }
    SaleFactoryView* View() const { return view_.get(); }
    // The truck of the floor while it is in the world.
    Truck* truck() const { return truck_.get(); }
    void OnEnter(std::unique_ptr<UnitModel> model) override;
    void OnExit() override;
    void Activate(const platform::Vector3& pos) override;
    void Process() override;
    void OnEvent(Tessary::EventMessage* msg) override;
    void Reposition(int index, const platform::Vector3& pos) override;

    void Transition(State state, bool forceUpdate = false);
    void StateProcess();
    void OnTouch();
    void LoadStart();
    platform::Routine StartLoadCo(platform::Transform* holder, std::vector<platform::Transform*> ways,
                                  std::function<void()> onLoadComplete);
    void SpawnPackage(int index, const Tessary::BigNum& loadValue, platform::Transform* holder,
                      const std::vector<platform::Transform*>& ways, float dropDuration);
    void OnLoadComplete();
    void EarnMoney();
    static std::string GetFxName(bool isBigDeal, WorldType wType);
    void PopValue(BigsetKind bigset, const Tessary::BigNum& value, platform::Transform* holder);
    void OnDepartureComplete();
    void OnSaleComplete();
    void OnTruckReturnComplete();
    void SpawnTruck(const platform::Vector3& pos);
    bool IsState(State state) const;

    WorldType GetWorldType() const;

private:
    SaleFactoryConfig config;
    // The pool template name of the truck.
    std::string pfTruck = "Truck";
    platform::WeakRef<SaleFactoryModel> model_;
    platform::WeakRef<SaleFactoryView> view_;
    platform::WeakRef<Truck> truck_;
    platform::Coroutine loadCo;

    // A load cut short: what it took from the packer goes back, and nothing is left in flight.
    void RefundLoad();
    bool IsTruckBurning() const;
};
