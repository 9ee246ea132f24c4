/*
 * Joins three sources behind one factory's state: the table row looked up once at construction,
 * the player's record looked up on each read, and the weak lists of spawned staff and managers.
 * Stats come from the set kept in the stat owner, which reads the model back through that same
 * owner. Changes therefore only need to mark the set dirty.
 */
#include "world/FactoryModel.h"

#include "rules/Logic_Factory.h"
#include "tables/Factory.h"
#include "userdata/FactoryInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "tables/FactoryEvolution.h"
#include "tables/TableFactoryData.h"
#include "world/FactoryStatOwner.h"
#include "world/StatFactory.h"

namespace {

// Null when the user data, the factory info or the record is absent; each reader below then
// supplies its own default.
std::shared_ptr<UserData::Factory> FactoryModelRecord(const std::string& key) {
    UserData::UserDataCore* core = User::data();
    if (core == nullptr) return nullptr;
    const auto info = core->facInfo();
    return info ? info->Get(key) : nullptr;
}

}  // namespace

FactoryModel::FactoryModel(platform::WeakRef<Unit> owner, std::string factoryKey, std::string world)
    : UnitModel(owner, std::move(factoryKey), std::move(world)),
      tblFac_(Tables::Factory::Get(key())),
      _statOwner(std::make_unique<FactoryStatOwner>(*this)) {
    staffs_.reserve(static_cast<size_t>(maxStaffSlotCount()));
    // The set is created in the body because it needs the finished owner as its handler.
    _statOwner->stat(Stat::Create<StatFactory>(static_cast<IFactoryStatHandler&>(*_statOwner)));
}

// Defined here, where FactoryStatOwner is a complete type, because the unique_ptr in the header
// needs that to delete it.
FactoryModel::~FactoryModel() = default;

int FactoryModel::evLv() const {
    return tblFac_ != nullptr ? Tables::FactoryEvolution::GetEvolutionLv(tblFac_->evLvUpType(), lv()) : 0;
}

Stat* FactoryModel::stat() const { return _statOwner->stat(); }

int FactoryModel::lv() const {
    const auto record = FactoryModelRecord(key());
    return record ? record->lv : 1;
}

int FactoryModel::curStaffSlotCount() const {
    const auto record = FactoryModelRecord(key());
    return record ? record->staffSlotCount : 0;
}

int FactoryModel::curManagerSlotCount() const {
    const auto record = FactoryModelRecord(key());
    return record ? record->managerSlotCount : 0;
}

// Without a placed manager the rule is not even asked, so a factory that may run by itself still
// waits for its first manager.
bool FactoryModel::IsAuto() const { return !managers_.empty() && Logic_Factory::IsFactoryAuto(key()); }

int FactoryModel::maxStaffSlotCount() const { return Tables::Factory::GetStaffSlotCountMax(key()); }
int FactoryModel::maxManagerSlotCount() const { return Tables::Factory::GetManagerSlotCountMax(key()); }

Manager* FactoryModel::GetManager(const std::string& manKey) const {
    const auto it = managers_.find(manKey);
    return it == managers_.end() ? nullptr : it->second.get();
}

// A factory starts with empty lists, and its staff and managers register again as they spawn.
// Clearing drops the handles only; the units are not touched.
void FactoryModel::Activate() { Deactivate(); }

void FactoryModel::Deactivate() {
    staffs_.clear();
    managers_.clear();
}

void FactoryModel::OnSpawnStaff(platform::WeakRef<Staff> staff) { staffs_.push_back(std::move(staff)); }

void FactoryModel::OnSpawnManager(const std::string& manKey, platform::WeakRef<Manager> manager) {
    // An empty handle is not stored, but the recompute below still runs.
    if (manager) managers_.Set(manKey, std::move(manager));
    // At once: the factory's set comes first, before its managers' sets are read.
    stat()->SetDirty();
    (void)stat()->stats();
}

void FactoryModel::OnRemoveManager(const std::string& manKey) { managers_.erase(manKey); }

void FactoryModel::SetDirty() { stat()->SetDirty(); }

void FactoryModel::GenerateWayInfo(const platform::Transform* holder) {
    wayInfo_ = FactoryWayInfo::New(facIndex_, holder);
}

Tessary::BigNum FactoryModel::GetStatBig(STAT kind) const { return stat()->Get(kind); }

float FactoryModel::GetStatFloat(STAT kind) const { return static_cast<float>(stat()->Get(kind)); }
