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
    platform::WeakRef<SaleFactoryModel> Model;
    platform::WeakRef<platform::Transform> truckHolder;
    platform::WeakRef<platform::Transform> packageHolder;
    platform::WeakRef<platform::Transform> trfTruckReady;
    platform::WeakRef<platform::Transform> trfTruckSale;
    platform::WeakRef<platform::Transform> trfTruckReturn;
    // 0: where packages appear; 1: where they slide to before the drop.
    std::vector<platform::WeakRef<platform::Transform>> packageWayPoints;
    platform::WeakRef<platform::Transform> packerMoneyHolder;
    platform::WeakRef<platform::Transform> truckArrowHolder;
    platform::WeakRef<platform::Transform> truckActionGaugeHolder;
    std::shared_ptr<ISaleHudElement> _money;
    std::shared_ptr<ISaleHudElement> _truckHUDActionGauge;
    std::shared_ptr<ISaleHudElement> _hudTouchArrow;
    platform::WeakRef<platform::Transform> smallGameHolder;
    platform::WeakRef<Conveyorbelt> belt;

    void OnEnter(UnitModel* model) override;
    void OnExit() override;
    void Activate() override;
    void Process() override;
    // Whether a manager runs the floor, as the trip gauge shows it; the sale factory sets it before each step.
    void SetAuto(bool isAuto) { isAuto_ = isAuto; }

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
    bool isAuto_ = false;
};
