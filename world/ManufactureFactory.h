#pragma once

#include "Tessary/BigNum/BigNum.h"
#include "world/Factory.h"

class ManufactureFactoryModel;
class ManufactureFactoryView;

// A manufacture floor, whose staff upgrade the products passing by. Its belts follow the conveyor messages, and
// each staff slot has its flame while that staff member burns.
class ManufactureFactory : public Factory {
public:
    ManufactureFactoryModel* Model() const;
    ManufactureFactoryView* View() const;

    void OnExit() override;
    // The floor's way is worked out wherever the floor is placed: its points are world positions.
    void Activate(const platform::Vector3& pos) override;
    void Reposition(int index, const platform::Vector3& pos) override;
    void OnEvent(Tessary::EventMessage* msg) override;

    // The grade this floor upgrades: the one the floor above makes.
    int GetUpgradableGrade() const { return GetIndex() - 1; }
    Tessary::BigNum GetMainStat() const;
    Tessary::BigNum GetSubStat() const;
    void ToggleStaffBuringFx(bool isOn, int staffSlotIdx);
    void ClearBurningFx();
};
