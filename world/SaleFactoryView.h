#pragma once

#include <memory>
#include <vector>

#include "Tessary/BigNum/BigNum.h"
#include "platform/engine/WeakRef.h"
#include "world/FactoryView.h"
#include "world/SaleState.h"

class Conveyorbelt;
class ISaleHudElement;
class SaleFactoryModel;

// The sale floor's presentation: where the truck and the packages move, the packer counter, the tap arrow and the
// trip gauge over the truck, and the belt.
class SaleFactoryView : public FactoryView {
public:
    // The template's points, HUD holders and belt, set once as it builds the floor. The truck's points are
    // children of the truck holder, and the packages' way points of the package holder.
    void truckHolder(platform::WeakRef<platform::Transform> value) { _truckHolder = std::move(value); }
    void packageHolder(platform::WeakRef<platform::Transform> value) { _packageHolder = std::move(value); }
    void trfTruckReady(platform::WeakRef<platform::Transform> value) { _trfTruckReady = std::move(value); }
    void trfTruckSale(platform::WeakRef<platform::Transform> value) { _trfTruckSale = std::move(value); }
    void trfTruckReturn(platform::WeakRef<platform::Transform> value) { _trfTruckReturn = std::move(value); }
    void packageWayPoints(Holders value) { _packageWayPoints = std::move(value); }
    void packerMoneyHolder(platform::WeakRef<platform::Transform> value) { _packerMoneyHolder = std::move(value); }
    void truckArrowHolder(platform::WeakRef<platform::Transform> value) { _truckArrowHolder = std::move(value); }
    void truckActionGaugeHolder(platform::WeakRef<platform::Transform> value) {
        _truckActionGaugeHolder = std::move(value);
    }
    void smallGameHolder(platform::WeakRef<platform::Transform> value) { _smallGameHolder = std::move(value); }
    void belt(platform::WeakRef<Conveyorbelt> value) { _belt = std::move(value); }

    // The floor's model while the floor is in the world.
    SaleFactoryModel* Model() const { return _model.get(); }
    platform::Transform* truckHolder() const { return _truckHolder.get(); }
    platform::Transform* packageHolder() const { return _packageHolder.get(); }
    platform::Transform* trfTruckReady() const { return _trfTruckReady.get(); }
    platform::Transform* trfTruckSale() const { return _trfTruckSale.get(); }
    platform::Transform* trfTruckReturn() const { return _trfTruckReturn.get(); }
    // 0: where packages appear; 1: where they slide to before the drop.
    const Holders& packageWayPoints() const { return _packageWayPoints; }
    platform::Transform* truckArrowHolder() const { return _truckArrowHolder.get(); }
    platform::Transform* smallGameHolder() const { return _smallGameHolder.get(); }
    Conveyorbelt* belt() const { return _belt.get(); }
    // The tap arrow over the truck while it waits for a load; none otherwise.
    ISaleHudElement* hudTouchArrow() const { return _hudTouchArrow.get(); }

    void OnEnter(UnitModel* model) override;
    void OnExit() override;
    void Activate() override;
    void Process() override;
    // Whether a manager runs the floor, as the trip gauge shows it; the sale factory sets it before each step.
    void isAuto(bool value) { isAuto_ = value; }

    void OnTransition(SaleState state);
    void ToggleTrcukArrowBar(bool isOn);
    void ToggleTruckActionGauge(bool isOn);
    void TogglePackerMoneyBar(bool isOn);
    void ProductArrivedPacker(const Tessary::BigNum& value);
    void PopValue(const Tessary::BigNum& value);
    void RefreshPacker();
    void SetSortingOrder(int index);
    void OnMoveContainer();
    void OnStopContainer();

private:
    platform::WeakRef<SaleFactoryModel> _model;
    platform::WeakRef<platform::Transform> _truckHolder;
    platform::WeakRef<platform::Transform> _packageHolder;
    platform::WeakRef<platform::Transform> _trfTruckReady;
    platform::WeakRef<platform::Transform> _trfTruckSale;
    platform::WeakRef<platform::Transform> _trfTruckReturn;
    Holders _packageWayPoints;
    platform::WeakRef<platform::Transform> _packerMoneyHolder;
    platform::WeakRef<platform::Transform> _truckArrowHolder;
    platform::WeakRef<platform::Transform> _truckActionGaugeHolder;
    std::shared_ptr<ISaleHudElement> _money;
    std::shared_ptr<ISaleHudElement> _truckHUDActionGauge;
    std::shared_ptr<ISaleHudElement> _hudTouchArrow;
    platform::WeakRef<platform::Transform> _smallGameHolder;
    platform::WeakRef<Conveyorbelt> _belt;
    bool isAuto_ = false;
};
