#pragma once

#include <vector>

#include "Tessary/BigNum/BigNum.h"
#include "platform/engine/WeakRef.h"
#include "world/Factory.h"

class Conveyorbelt;
class FxBurning;
class ManufactureFactoryModel;

// A manufacture floor, whose staff upgrade the products passing by. Its belts follow the conveyor messages, and
// each staff slot has its flame while that staff member burns.
class ManufactureFactory : public Factory {
public:
    // Found under the floor's object on enter, in child order; a flame per staff slot index.
    std::vector<platform::WeakRef<Conveyorbelt>> belts;
    std::vector<platform::WeakRef<FxBurning>> fxBurnings;

    ManufactureFactoryModel* Model() const;

    void OnEnter(std::unique_ptr<UnitModel> model) override;
    void OnExit() override;
    // The floor's way is worked out wherever the floor is placed: its points are world positions.
    void Activate(const platform::Vector3& pos) override;
    void Reposition(int index, const platform::Vector3& pos) override;
    void OnEvent(Tessary::EventMessage* msg) override;
    void OnBuyFactory() override;

    // The grade this floor upgrades: the one the floor above makes.
    int GetUpgradableGrade() const { return GetIndex() - 1; }
    Tessary::BigNum GetMainStat() const;
    Tessary::BigNum GetSubStat() const;
    void ToggleStaffBuringFx(bool isOn, int staffSlotIdx);
    void ClearBurningFx();
    // A floor not bought yet stands dark, without its slot buttons.
    void ToggleActivation(bool isOn);
    void OnMoveContainer();
    void OnStopContainer();
};
