#pragma once

#include "Tessary/BigNum/BigNum.h"
#include "world/Factory.h"
#include "world/IStaffFloor.h"

class ManufactureFactoryModel;
class ManufactureFactoryView;

// A manufacture floor, whose staff upgrade the products passing by. Its belts follow the conveyor messages, and
// each staff slot has its flame while that staff member burns.
class ManufactureFactory : public Factory, public IStaffFloor {
public:
    ManufactureFactoryModel* Model() const;
    ManufactureFactoryView* View() const;

    void OnExit() override;
    // The floor's way is worked out wherever the floor is placed: its points are world positions.
    void Activate(const platform::Vector3& pos) override;
    void Reposition(int index, const platform::Vector3& pos) override;
    void OnEvent(Tessary::EventMessage* msg) override;

    const std::string& key() const override { return Factory::key(); }
    FactoryModel* factoryModel() const override { return Factory::factoryModel(); }
    bool IsAuto() const override { return Factory::IsAuto(); }
    const platform::Lifetime& lifetime() const override { return Factory::lifetime(); }
    // The grade this floor upgrades: the one the floor above makes.
    int GetUpgradableGrade() const override { return GetIndex() - 1; }
    Tessary::BigNum GetMainStat() const;
    Tessary::BigNum GetSubStat() const;
    void ToggleStaffBuringFx(bool isOn, int staffSlotIdx) override;
    void ClearBurningFx();
};
