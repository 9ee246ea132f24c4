/*
 * Holds the player's factories by key and answers questions that span several of them, such as
 * where a manager sits or how many staff slots are running. Calls on one factory mostly pass
 * through Need, which throws for an unknown key, whereas Get and GetLv tolerate one. The world
 * type and kind of a factory are read from the tables when needed and not stored here. OnNewWorld
 * clears one world type and fills it again through AddFactory. Key lists are built in the one
 * buffer _cFacs.
 */
#include "userdata/FactoryInfo.h"

#include <algorithm>
#include <stdexcept>

#include "Tessary/Log/LogEx.h"
#include "userdata/IRecordTables.h"
#include "userdata/RecordJson.h"
#include "userdata/RecordNeighbours.h"

namespace UserData {

void FactoryInfo::Copy(const IUserData* other) {
    const auto* from = dynamic_cast<const FactoryInfo*>(other);
    if (from) RecordFields::Copy(*this, *from);
}

void FactoryInfo::WriteJson(nlohmann::ordered_json& out, JsonTarget t) const { RecordJson::WriteFields(*this, out, t); }

void FactoryInfo::ReadJson(const nlohmann::ordered_json& in) { RecordJson::ReadFields(*this, in); }

std::shared_ptr<Factory> FactoryInfo::Get(const std::string& key) const {
    if (const auto* fac = facs.Find(key); fac && *fac) return *fac;
    LogEx::W(Log::to, "유저데이터에 미등록된 팩토리 키 " + key);
    return nullptr;
}

Factory& FactoryInfo::Need(const std::string& key) const {
    const auto fac = Get(key);
    if (!fac) throw std::out_of_range("the player has no factory " + key);
    // The reference outlives the local pointer because facs still owns the object; it must not be
    // kept past a removal of that key.
    return *fac;
}

int32_t FactoryInfo::GetLv(const std::string& key) const {
    const auto fac = Get(key);
    // An unknown factory answers 1, although a stored one not yet bought has level 0.
    return fac ? fac->lv : 1;
}

std::shared_ptr<Factory> FactoryInfo::AddFactory(const std::string& key, bool isActivation) {
    const auto row = RecordNeighbours::Tables().GetFactory(key);
    // A key without a table row still gets a factory, with no free slots.
    auto fac = std::make_shared<Factory>(row ? row->freeStaffSlots : 0, row ? row->freeManagerSlots : 0, isActivation);
    facs.Add(key, fac);
    return fac;
}

int32_t FactoryInfo::LvUp(const std::string& facKey, int32_t adder) { return Need(facKey).LvUp(adder); }
int32_t FactoryInfo::ExpendStaffSlot(const std::string& facKey) { return Need(facKey).ExpendStaffSlot(); }
int32_t FactoryInfo::ExpendManagerSlot(const std::string& facKey) { return Need(facKey).ExpendManagerSlot(); }
int32_t FactoryInfo::GetStaffCount(const std::string& facKey) const { return Need(facKey).staffSlotCount; }
int32_t FactoryInfo::GetStaffSlotCount(const std::string& facKey) const { return Need(facKey).staffSlotCount; }
int32_t FactoryInfo::GetManagerSlotCount(const std::string& facKey) const { return Need(facKey).managerSlotCount; }
int32_t FactoryInfo::GetManagerCount(const std::string& facKey) const { return Need(facKey).GetManagerCount(); }
bool FactoryInfo::HasManager(const std::string& facKey) const { return Need(facKey).GetManagerCount() > 0; }
bool FactoryInfo::HasEmptySlot(const std::string& facKey) const { return Need(facKey).HasEmptySlot(); }

std::optional<std::string> FactoryInfo::GetManager(const std::string& facKey, int32_t slotIndex) const {
    return Need(facKey).GetManager(slotIndex);
}

void FactoryInfo::PlaceManager(const std::string& facKey, int32_t slotIndex, const std::string& managerKey) {
    // Resolved first so that an unknown factory throws before the manager loses the old seat.
    Factory& target = Need(facKey);
    // The old seat must be emptied before the new one is written. For a move from slot 0 to slot 1
    // of the same factory, the reverse order would leave two entries for the key, and the removal
    // could delete the new one.
    if (const auto placed = GetManagerPlaceFactory(managerKey)) Need(*placed).RemoveManager(managerKey);
    target.PlaceManager(slotIndex, managerKey);
}

void FactoryInfo::_PlaceManager(const std::string& facKey, int32_t slotIndex, const std::string& managerKey) {
    // If the manager already sits elsewhere, both entries remain, and the searches by manager key
    // report just the first they meet.
    Need(facKey).PlaceManager(slotIndex, managerKey);
}

void FactoryInfo::RemoveManager(const std::string& facKey, int32_t slotIndex) { Need(facKey).RemoveManager(slotIndex); }

void FactoryInfo::RemoveManager(const std::string& facKey, const std::string& managerKey) {
    Need(facKey).RemoveManager(managerKey);
}

std::optional<std::string> FactoryInfo::GetManagerPlaceFactory(const std::string& manKey) const {
    for (const auto& [key, fac] : facs) {
        if (fac && fac->HasPlacedManager(manKey)) return key;
    }
    return std::nullopt;
}

int32_t FactoryInfo::GetPlaceManagerSlotIndx(const std::string& manKey) const {
    for (const auto& [key, fac] : facs) {
        if (!fac) continue;
        if (const auto slot = fac->SlotOf(manKey)) return *slot;
    }
    LogEx::W(Log::to, " 배치돼어있지 않은 매니저의 슬롯을 찾으려 하고있음 " + manKey);
    return -1;
}

bool FactoryInfo::IsActivation(const std::string& facKey) const { return Need(facKey).isActivate; }
void FactoryInfo::Activate(const std::string& facKey) { Need(facKey).Activate(); }

void FactoryInfo::OnNewWorld(const std::string& worldKey) {
    const IRecordTables& tables = RecordNeighbours::Tables();
    const auto type = tables.GetWorldType(worldKey);
    // Checked before the removal, so an unknown world leaves the present factories untouched.
    if (!type) throw std::out_of_range("worldType");
    RemoveFactories(*type);
    for (const std::string& key : tables.GetWorldFactories(worldKey)) {
        const auto row = tables.GetFactory(key);
        // Manufacture factories start closed at level 0 and the others run at level 1 at once; a
        // key without a row counts among the others.
        AddFactory(key, !(row && row->factoryType == FactoryType::Manufacture));
    }
}

void FactoryInfo::RemoveFactories(WorldType targetWorldType) {
    // Copied because the returned list is the shared buffer, and gathered first because removing
    // entries while walking facs could upset the walk.
    const std::vector<std::string> keys = _GetFacKeys(targetWorldType);
    for (const std::string& key : keys) facs.RemoveSafe(key);
}

std::optional<std::string> FactoryInfo::GetNextDeactiveFactory(const std::string& worldKey) const {
    for (const std::string& key : RecordNeighbours::Tables().GetManufactureFactories(worldKey)) {
        const auto fac = Get(key);
        if (!fac || !fac->isActivate) return key;
    }
    return std::nullopt;
}

int32_t FactoryInfo::GetTotalStaffPlacedCount() const {
    const IRecordTables& tables = RecordNeighbours::Tables();
    int32_t total = 0;
    for (const auto& [key, fac] : facs) {
        if (!fac || !fac->isActivate) continue;
        const auto row = tables.GetFactory(key);
        // Adds open staff slots: two running Manufacture factories with 3 and 4 slots give 7, and
        // an inactive one adds nothing.
        if (row && row->factoryType == FactoryType::Manufacture) total += fac->staffSlotCount;
    }
    return total;
}

int32_t FactoryInfo::GetTotalManagerPlacedCount(FactoryType facType) const {
    const IRecordTables& tables = RecordNeighbours::Tables();
    int32_t total = 0;
    for (const auto& [key, fac] : facs) {
        if (!fac) continue;
        // None means no filter, so even factories without a table row are counted; with a real
        // type those are skipped.
        if (facType != FactoryType::None) {
            const auto row = tables.GetFactory(key);
            if (!row || row->factoryType != facType) continue;
        }
        total += fac->GetManagerCount();
    }
    return total;
}

const std::vector<std::string>& FactoryInfo::_GetFacKeys(WorldType worldType) {
    const IRecordTables& tables = RecordNeighbours::Tables();
    _cFacs.clear();
    for (const auto& [key, fac] : facs) {
        const auto row = tables.GetFactory(key);
        // Keys without a table row belong to no world type, so RemoveFactories passes them by and
        // OnVersionChanged is what drops them.
        if (row && row->worldType == worldType) _cFacs.push_back(key);
    }
    return _cFacs;
}

const std::vector<std::string>& FactoryInfo::_GetFacKeysWithSort(WorldType worldType) {
    _GetFacKeys(worldType);
    // Sorts the buffer the call above just filled; keys of equal order may come out in any
    // sequence, as std::sort is not stable.
    std::sort(_cFacs.begin(), _cFacs.end(), _sorter);
    return _cFacs;
}

const std::vector<std::string>& FactoryInfo::GetFacKeys(WorldType worldType, bool isSorted) {
    return isSorted ? _GetFacKeysWithSort(worldType) : _GetFacKeys(worldType);
}

const std::vector<std::string>& FactoryInfo::GetFacKeys(const std::string& worldKey, bool isSorted) {
    const auto type = RecordNeighbours::Tables().GetWorldType(worldKey);
    if (!type) {
        // Emptied so that an unknown world does not return the keys of an earlier call.
        _cFacs.clear();
        return _cFacs;
    }
    return GetFacKeys(*type, isSorted);
}

void FactoryInfo::StackReward(const std::string& facKey, const RewardInfo& reward) { Need(facKey).reward.Add(reward); }

RewardInfo FactoryInfo::GetRewardInfo(const std::string& facKey) const { return Need(facKey).reward; }

void FactoryInfo::ClearStackReward(const std::string& facKey) { Need(facKey).reward.Clear(); }

void FactoryInfo::OnVersionChanged(const std::string&) {
    if (facs.empty()) return;
    const IRecordTables& tables = RecordNeighbours::Tables();
    std::vector<std::string> dropped;
    for (const auto& [key, fac] : facs) {
        if (!tables.GetFactory(key)) dropped.push_back(key);
    }
    for (const std::string& key : dropped) facs.RemoveSafe(key);
}

}  // namespace UserData
