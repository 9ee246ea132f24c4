#include "world/FactoryModel.h"

#include "tables/Factory.h"
#include "userdata/FactoryInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "world/IFactoryStats.h"
#include "world/Manager.h"
#include "world/Staff.h"
#include "world/WorldNeighbours.h"

namespace {

std::shared_ptr<UserData::Factory> Record(const std::string& key) {
    UserData::UserDataCore* core = User::data();
    if (core == nullptr) return nullptr;
    const auto info = core->facInfo();
    return info ? info->Get(key) : nullptr;
}

}  // namespace

FactoryModel::FactoryModel(Unit* owner, std::string factoryKey, std::string world)
    : UnitModel(owner, std::move(factoryKey), std::move(world)), tblFac(Tables::Factory::Get(key)) {
    staffs.reserve(static_cast<size_t>(maxStaffSlotCount()));
}

int FactoryModel::lv() const {
    const auto record = Record(key);
    return record ? record->lv : 1;
}

int FactoryModel::curStaffSlotCount() const {
    const auto record = Record(key);
    return record ? record->staffSlotCount : 0;
}

int FactoryModel::curManagerSlotCount() const {
    const auto record = Record(key);
    return record ? record->managerSlotCount : 0;
}

int FactoryModel::maxStaffSlotCount() const { return Tables::Factory::GetStaffSlotCountMax(key); }
int FactoryModel::maxManagerSlotCount() const { return Tables::Factory::GetManagerSlotCountMax(key); }

Manager* FactoryModel::GetManager(const std::string& manKey) const {
    const auto it = managers.find(manKey);
    return it == managers.end() ? nullptr : it->second.get();
}

void FactoryModel::Activate() { Deactivate(); }

void FactoryModel::Deactivate() {
    staffs.clear();
    managers.clear();
}

void FactoryModel::OnSpawnStaff(Staff* staff) { staffs.emplace_back(staff); }

void FactoryModel::OnSpawnManager(Manager* manager) {
    if (manager != nullptr) managers.Set(manager->key(), platform::WeakRef<Manager>(manager));
    IFactoryStats* stats = WorldNeighbours::factoryStats();
    if (stats == nullptr) return;
    stats->CalcStats(*this);
    for (const auto& [manKey, placed] : managers) {
        if (Manager* m = placed.get()) stats->CalcManagerStats(*m);
    }
}

void FactoryModel::SetDirty() {
    if (IFactoryStats* stats = WorldNeighbours::factoryStats()) stats->SetDirty(*this);
}

void FactoryModel::GenerateWayInfo(const platform::Transform* holder) { wayInfo = FactoryWayInfo::New(facIndex, holder); }

void FactoryModel::OnSetWorkStaff() {
    const auto copy = staffs;  // a tap may change the floor
    for (const auto& ref : copy) {
        if (Staff* staff = ref.get()) staff->OnTouch();
    }
}

Tessary::BigNum FactoryModel::GetStatBig(STAT stat) const {
    const IFactoryStats* stats = WorldNeighbours::factoryStats();
    return stats != nullptr ? stats->GetBig(*this, stat) : Tessary::BigNum(0);
}

float FactoryModel::GetStatFloat(STAT stat) const {
    const IFactoryStats* stats = WorldNeighbours::factoryStats();
    return stats != nullptr ? stats->GetFloat(*this, stat) : 0.0f;
}

void FactoryModel::OnRemoveManager(const std::string& manKey) { managers.erase(manKey); }
