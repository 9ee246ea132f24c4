#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Tessary/BigNum/BigNum.h"
#include "Tessary/Collections/OrderedMap.h"
#include "platform/engine/WeakRef.h"
#include "world/FactoryWayInfo.h"
#include "kinds/STAT.h"
#include "world/UnitModel.h"

namespace platform {
class Transform;
}
namespace Tessary::Table {
class TableFactoryData;
}
class FactoryStatOwner;
class Manager;
class Stat;
class Staff;

// The state of one factory of the column: its row, its index in the column (0 at the top), the staff and managers
// spawned into it, and its stats. Levels and slots live in the player's factory record and are read on every
// access. Its stat set (StatFactory) is made with it and recomputed lazily. It holds its staff and managers
// through the weak handles its factory hands it and never calls them: the factory acts on them.
class FactoryModel : public UnitModel {
public:
    FactoryModel(platform::WeakRef<Unit> unit, std::string key, std::string worldKey);
    ~FactoryModel() override;

    int facIndex() const { return facIndex_; }
    const Tessary::Table::TableFactoryData* tblFac() const { return tblFac_; }
    // In slot order.
    const std::vector<platform::WeakRef<Staff>>& staffs() const { return staffs_; }
    // By manager key.
    const Tessary::OrderedMap<std::string, platform::WeakRef<Manager>>& managers() const { return managers_; }
    const FactoryWayInfo& wayInfo() const { return wayInfo_; }

    // 1 without a record of the factory.
    int lv() const;
    int evLv() const;
    int curStaffSlotCount() const;
    int maxStaffSlotCount() const;
    int curStaffCount() const { return static_cast<int>(staffs_.size()); }
    int curManagerSlotCount() const;
    int maxManagerSlotCount() const;
    int managerCount() const { return static_cast<int>(managers_.size()); }
    // Placed managers work the floor by themselves once the factory's row allows it.
    bool IsAuto() const;

    // The column index less one, never below 0: the dismantle and produce factories share the top floor.
    int GetFloorIndex() const { return facIndex_ - 1 < 0 ? 0 : facIndex_ - 1; }
    FactoryModel* SetIndex(int index) {
        facIndex_ = index;
        return this;
    }
    Manager* GetManager(const std::string& manKey) const;

    void Activate() override;
    void Deactivate() override;
    virtual Tessary::BigNum GetMainStat() const = 0;
    virtual float GetSubStat() const = 0;
    virtual void OnSpawnStaff(platform::WeakRef<Staff> staff);
    // Keeps the manager under its key, then recomputes the factory's stats at once; the factory then recomputes
    // every placed manager's.
    virtual void OnSpawnManager(const std::string& manKey, platform::WeakRef<Manager> manager);
    virtual void OnRemoveManager(const std::string& manKey);
    virtual void OnBuyFactory() {}

    // Each marks the stats to be recomputed on the next read.
    void SetDirty();
    void LvUp() { SetDirty(); }
    void OnManagerLvUp() { SetDirty(); }
    void GenerateWayInfo(const platform::Transform* holder);

    Stat* stat() const;
    FactoryStatOwner& statOwner() const { return *_statOwner; }
    Tessary::BigNum GetStatBig(STAT kind) const;
    float GetStatFloat(STAT kind) const;

private:
    int facIndex_ = 0;
    const Tessary::Table::TableFactoryData* tblFac_ = nullptr;
    std::vector<platform::WeakRef<Staff>> staffs_;
    Tessary::OrderedMap<std::string, platform::WeakRef<Manager>> managers_;
    FactoryWayInfo wayInfo_;
    std::unique_ptr<FactoryStatOwner> _statOwner;
};
