/*
 * Carries a factory floor through its life: placing it, filling it with staff and managers, and
 * reacting to world and UI events. The user record, looked up by the floor's key, says whether it
 * is bought and who is placed; the spawn methods turn that into pooled units, register them with
 * the model and then have the view update. OnEvent sorts out which messages concern this floor by
 * factory key, factory type or world. Stat changes follow one order: the model is marked dirty,
 * then the view is refreshed.
 */
#include "world/Factory.h"

#include "Tessary/Event/EventMessage.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/Log/LogEx.h"
#include "flow/PoolManager.h"
#include "flow/PoolName.h"
#include "platform/engine/Transform.h"
#include "rules/Logic_Factory.h"
#include "tables/Staff.h"
#include "tables/TableFactoryData.h"
#include "tables/TableManagersData.h"
#include "tables/generated/TablesManagers.h"
#include "userdata/Factory.h"
#include "userdata/FactoryInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "world/FactoryModel.h"
#include "world/FactoryView.h"
#include "world/IStaffFloor.h"
#include "world/IStrikeFloor.h"
#include "world/Manager.h"
#include "world/ManagerModel.h"
#include "world/Staff.h"
#include "world/StaffModel.h"

namespace {

// Empty when there is no user data, which the callers treat as a floor that is not bought and has
// nobody placed.
std::shared_ptr<UserData::FactoryInfo> Records() {
    UserData::UserDataCore* core = User::data();
    return core != nullptr ? core->facInfo() : nullptr;
}

std::shared_ptr<UserData::Factory> Record(const std::string& key) {
    const auto info = Records();
    return info ? info->Get(key) : nullptr;
}

// An index outside the list gives null, so the spawn methods can catch a record that asks for more
// slots than the view has.
platform::Transform* FactoryAt(const std::vector<platform::WeakRef<platform::Transform>>& holders, int index) {
    return index >= 0 && static_cast<size_t>(index) < holders.size() ? holders[static_cast<size_t>(index)].get()
                                                                      : nullptr;
}

FactoryType ManagerType(const std::string& managerKey) {
    const Tessary::Table::TableManagersData* row = Tables::Managers::Get(managerKey);
    return row != nullptr ? row->factoryType() : FactoryType::None;
}

}  // namespace

FactoryModel* Factory::factoryModel() const { return dynamic_cast<FactoryModel*>(unitModel()); }
FactoryView* Factory::factoryView() const { return dynamic_cast<FactoryView*>(unitView()); }

FactoryType Factory::RowType() const {
    const FactoryModel* model = factoryModel();
    return model != nullptr && model->tblFac() != nullptr ? model->tblFac()->factoryType() : FactoryType::None;
}

bool Factory::IsBought() const {
    const auto record = Record(key());
    return record && record->isActivate;
}

void Factory::Activate(const platform::Vector3& pos) {
    // The position comes first, so the model and view are activated with the floor already in
    // place.
    position(pos);
    if (unitModel()) unitModel()->Activate();
    if (unitView()) unitView()->Activate();
    // An unbought floor stays empty until OnBuyFactory runs the same two calls.
    if (IsBought()) {
        // Staff come before managers because SpawnManager sets the present staff to work when the
        // floor is automatic; staff added afterwards would miss that.
        GenerateStaffs();
        GenerateManagers();
    }
}

void Factory::Reposition(int index, const platform::Vector3& pos) {
    if (FactoryModel* model = factoryModel()) model->SetIndex(index);
    position(pos);
}

void Factory::OnBuyFactory() {
    GenerateStaffs();
    GenerateManagers();
    if (FactoryModel* model = factoryModel()) model->OnBuyFactory();
    if (FactoryView* view = factoryView()) view->OnBuyFactory();
}

bool Factory::HasManager() const {
    const FactoryModel* model = factoryModel();
    return model != nullptr && !model->managers().empty();
}

bool Factory::HasStaff() const {
    const FactoryModel* model = factoryModel();
    return model != nullptr && !model->staffs().empty();
}

bool Factory::IsAuto() const {
    const FactoryModel* model = factoryModel();
    return model != nullptr && model->IsAuto();
}

void Factory::LvUp() {
    if (FactoryModel* model = factoryModel()) model->LvUp();
    if (FactoryView* view = factoryView()) view->LvUp();
}

void Factory::OnRefreshStat() {
    // Marked dirty first, so that the view's refresh does not show stats from before the change.
    if (FactoryModel* model = factoryModel()) model->SetDirty();
    if (FactoryView* view = factoryView()) view->RefreshInfo();
}

void Factory::GenerateStaffs() {
    const auto record = Record(key());
    const int count = record ? record->staffSlotCount : 0;
    // The loop only counts: SpawnStaff takes its slot from the model's current staff count, so
    // three calls on an empty floor fill slots 0, 1 and 2.
    for (int i = 0; i < count; ++i) SpawnStaff();
}

void Factory::GenerateManagers() {
    const auto record = Record(key());
    if (!record) return;
    const auto placed = record->managers;  // a spawn may change the record
    for (const auto& [slotIndex, managerKey] : placed) SpawnManager(managerKey, slotIndex);
}

// A record asking for more staff than the template has holders is logged and that staff member left out.
void Factory::SpawnStaff() {
    FactoryModel* model = factoryModel();
    FactoryView* view = factoryView();
    if (model == nullptr || view == nullptr || model->tblFac() == nullptr) return;
    const int n = model->curStaffCount();
    platform::Transform* holder = FactoryAt(view->staffHolders(), n);
    if (holder == nullptr) {
        LogEx::E(Log::to, "{0}: no staff holder for slot {1}", key(), n);
        return;
    }
    Staff* staff = PoolManager::Spawn<Staff>(TEMPLATE_STAFF, PoolName::Actor, holder);
    if (staff == nullptr) return;
    const std::string& staffKey = model->tblFac()->staffKey();
    auto staffModel = std::make_unique<StaffModel>(staff, staffKey, worldKey(), Tables::Staff::GetSpineKey(staffKey));
    staffModel->SetFactory(dynamic_cast<IStaffFloor*>(this));  // kept only on a manufacture floor
    staffModel->SetSlotIdx(n);
    // Kept because the unique_ptr is moved into OnEnter, while the facing is set after Activate.
    StaffModel* staffState = staffModel.get();
    staff->OnEnter(std::move(staffModel));
    staff->Activate(holder->position());
    // A mirrored view and a mirrored holder cancel out: scales of -1 and 1 give -1 and so true,
    // while -1 and -1 give 1 and so false.
    staffState->isRight(view->localScale().x * holder->localScale().x < 0.0f);
    model->OnSpawnStaff(staff);
    view->RefreshStaffSlots();
}

// A slot beyond the template's holders, or a manager already placed here, is logged and that spawn left out.
void Factory::SpawnManager(const std::string& managerKey, int slotIdx) {
    FactoryModel* model = factoryModel();
    FactoryView* view = factoryView();
    if (model == nullptr || view == nullptr) return;
    platform::Transform* holder = FactoryAt(view->managerHolders(), slotIdx);
    if (holder == nullptr) {
        LogEx::E(Log::to, "{0}: no manager holder for slot {1}", key(), slotIdx);
        return;
    }
    if (model->managers().contains(managerKey)) {
        LogEx::E(Log::to, "{0}: manager {1} is already placed", key(), managerKey);
        return;
    }
    Manager* manager = PoolManager::Spawn<Manager>(TEMPLATE_MANAGER, PoolName::Actor, holder);
    if (manager == nullptr) return;
    const Tessary::Table::TableManagersData* row = Tables::Managers::Get(managerKey);
    const std::string spineKey = row != nullptr ? row->spineKey() : std::string();
    manager->strikeFloor(dynamic_cast<IStrikeFloor*>(this));  // kept only on a dismantle floor
    manager->OnEnter(std::make_unique<ManagerModel>(manager, managerKey, worldKey(), spineKey, model));
    manager->Activate(holder->position());
    model->OnSpawnManager(managerKey, manager);
    // The newcomer is registered by now, so the managers placed before it are recalculated along
    // with it.
    for (const auto& [placedKey, placed] : model->managers()) {
        if (Manager* m = placed.get()) m->CalcStats();
    }
    view->OnSpawnManager();
    // IsAuto is asked after the manager is registered, so the one just placed can count towards
    // it.
    if (IsAuto()) OnSetWorkStaff();
}

void Factory::OnSetWorkStaff() {
    FactoryModel* model = factoryModel();
    if (model == nullptr) return;
    const auto copy = model->staffs();  // a tap may change the floor
    for (const auto& ref : copy) {
        if (Staff* staff = ref.get()) staff->OnTouch();
    }
}

void Factory::RemoveManager(const std::string& managerKey) {
    FactoryModel* model = factoryModel();
    if (model == nullptr || !model->managers().contains(managerKey)) return;
    // Copied out before OnRemoveManager, which may drop the map entry; the reference is still
    // needed for OnExit below.
    platform::WeakRef<Manager> manager = model->managers().find(managerKey)->second;
    model->OnRemoveManager(managerKey);
    if (FactoryView* view = factoryView()) view->RefreshManagerSlots();
    if (Manager* m = manager.get()) m->OnExit();
}

void Factory::OnEvent(Tessary::EventMessage* msg) {
    if (msg == nullptr) return;
    using W = EventName::World;
    const std::string& name = msg->Msg;
    std::string facKey;
    if (name == W::FactoryLvUp) {
        // Parameters of another shape fail the cast and the message is ignored; the key test then
        // keeps other floors out of it.
        if (Tessary::TryCast(msg->InParams, facKey) && facKey == key()) LvUp();
    } else if (name == W::OnFactoryEvLvUp) {
        if (Tessary::TryCast(msg->InParams, facKey) && facKey == key()) {
            if (FactoryView* view = factoryView()) view->OnFactoryEvLvUp();
        }
    } else if (name == W::BuyFactory) {
        if (Tessary::TryCast(msg->InParams, facKey) && facKey == key()) OnBuyFactory();
    } else if (name == W::SpawnStaff) {
        if (Tessary::TryCast(msg->InParams, facKey) && facKey == key()) SpawnStaff();
    } else if (name == W::SpawnManager) {
        std::string managerKey;
        int slotIndex = 0;
        if (!Tessary::TryCast(msg->InParams, facKey, managerKey, slotIndex)) return;
        if (facKey == key()) SpawnManager(managerKey, slotIndex);
        // Runs on floors other than the target too: with two Produce floors, placing a Produce
        // manager on one spawns it there and refreshes the stats on both. It follows the spawn so
        // that the new manager is counted.
        if (RowType() == ManagerType(managerKey)) OnRefreshStat();
    } else if (name == W::RemoveManager) {
        std::string managerKey;
        if (!Tessary::TryCast(msg->InParams, facKey, managerKey)) return;
        if (facKey == key()) RemoveManager(managerKey);
        // Done after the removal, so the refreshed stats leave the manager out, on this floor and
        // on others of its type.
        if (RowType() == ManagerType(managerKey)) OnRefreshStat();
    } else if (name == EventName::UI::ManagerLvUp) {
        std::string managerKey;
        if (!Tessary::TryCast(msg->InParams, managerKey)) return;
        // The message names no floor, so a floor reacts if the manager is of its type, or is
        // placed on it whatever the type.
        if (RowType() == ManagerType(managerKey) || GetManagerPlaceFacKey(managerKey) == key()) OnRefreshStat();
    } else if (name == W::OnChargeBooster || name == W::OnStopBooster) {
        WorldType worldType = WorldType::Main;
        const FactoryModel* model = factoryModel();
        // A booster message concerns one world; floors of another world ignore it.
        if (Tessary::TryCast(msg->InParams, worldType) && model != nullptr && model->worldType() == worldType) {
            OnRefreshStat();
        }
    } else if (name == W::BuyFactoryPackage) {
        OnRefreshStat();
    } else if (name == W::SpawnManagerSlot) {
        if (Tessary::TryCast(msg->InParams, facKey) && facKey == key()) {
            if (FactoryView* view = factoryView()) view->RefreshManagerSlots();
        }
    } else if (name == EventName::UI::UnlockContents) {
        // There is no floor key to test here, so any floor that receives the message redraws its
        // slots.
        if (FactoryView* view = factoryView()) view->RefreshManagerSlots();
    } else if (name == EventName::UI::PetLvUp || name == EventName::UI::RefreshFacHud) {
        if (FactoryModel* model = factoryModel()) model->SetDirty();
        // The view's LvUp serves as a redraw here; the model is marked dirty but gains no level.
        if (FactoryView* view = factoryView()) view->LvUp();
    }
}

std::string Factory::GetManagerPlaceFacKey(const std::string& manKey) {
    const auto info = Records();
    if (!info) return {};
    // An empty string stands for a manager that is not placed.
    return info->GetManagerPlaceFactory(manKey).value_or(std::string());
}

const FactoryWayInfo* Factory::GetWayInfo() const {
    const FactoryModel* model = factoryModel();
    // Points into the model, so it must not be kept beyond the model's life.
    return model != nullptr ? &model->wayInfo() : nullptr;
}

platform::Transform* Factory::GetProductHolder() const {
    const FactoryView* view = factoryView();
    return view != nullptr ? view->productHolder() : nullptr;
}

int Factory::GetIndex() const {
    const FactoryModel* model = factoryModel();
    return model != nullptr ? model->facIndex() : 0;
}

platform::Transform* Factory::GetFocusHolder() const {
    const FactoryView* view = factoryView();
    return view != nullptr ? view->focusHolder() : nullptr;
}

void Factory::ToggleFactoryInfo(bool isOn) {
    if (FactoryView* view = factoryView()) view->ToggleFactoryInfo(isOn);
}

void Factory::GenerateWayInfo() {
    FactoryModel* model = factoryModel();
    FactoryView* view = factoryView();
    // The way points come from the view and the result stays in the model, where GetWayInfo reads
    // it; with either one absent nothing is generated.
    if (model != nullptr && view != nullptr) model->GenerateWayInfo(view->wayPointHolder());
}
