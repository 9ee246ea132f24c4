#pragma once

#include <string>

#include "kinds/FactoryType.h"
#include "world/Unit.h"

namespace platform {
class Transform;
}
struct FactoryWayInfo;
class FactoryModel;
class FactoryView;

// A factory of the column. It spawns its staff and managers onto their slots, removes managers, presents level-ups
// and evolutions, and acts on the common factory messages: those naming a factory by key only when the key is
// its own. Factories belong to the world's scene and are never pooled.
class Factory : public Unit {
public:
    static constexpr const char* TEMPLATE_STAFF = "Staff";
    static constexpr const char* TEMPLATE_MANAGER = "Manager";

    // Set on the template; decisions read the factory row's type instead.
    FactoryType type = FactoryType::None;

    // The unit's model and view as factory classes; none when they are others.
    FactoryModel* factoryModel() const;
    FactoryModel* GetModel() const { return factoryModel(); }
    FactoryView* factoryView() const;

    void Activate(const platform::Vector3& pos) override;
    void OnExit() override { LeaveWorld(); }
    void OnEvent(Tessary::EventMessage* msg) override;
    virtual void Reposition(int index, const platform::Vector3& pos);
    virtual void OnBuyFactory();
    virtual bool IsAuto() const;
    virtual bool HasManager() const;
    virtual bool HasStaff() const;

    void LvUp();
    void OnRefreshStat();
    void GenerateStaffs();
    void GenerateManagers();
    void SpawnStaff();
    void SpawnManager(const std::string& managerKey, int slotIdx);
    void RemoveManager(const std::string& managerKey);
    // Every staff member starts working, as if tapped.
    void OnSetWorkStaff();

    static std::string GetManagerPlaceFacKey(const std::string& manKey);
    const FactoryWayInfo* GetWayInfo() const;
    platform::Transform* GetProductHolder() const;
    int GetIndex() const;
    platform::Transform* GetFocusHolder() const;
    void ToggleFactoryInfo(bool isOn);
    void GenerateWayInfo();

private:
    bool IsBought() const;
    FactoryType RowType() const;
};
