/*
 * Keeps weak handles to the units in the world and answers lookups over them. AddUnit files a unit
 * under its kind, in the typed caches and in the overall list, and RemoveUnit takes it out of the
 * same places. Process, OnEvent, DoAll and OnExit go through Pass, which walks the overall list
 * backwards so that units can leave while it runs. A factory that joins or leaves also causes the
 * floor map to be rebuilt from the factories' models, so a unit needs its model bound before it
 * registers.
 */
#include "world/UnitManager.h"

#include <algorithm>
#include <stdexcept>

#include "Tessary/Log/LogEx.h"
#include "tables/TableFactoryData.h"
#include "world/DismantleFactory.h"
#include "world/Factory.h"
#include "world/FactoryModel.h"
#include "world/Junk.h"
#include "world/Manager.h"
#include "world/ManufactureFactory.h"
#include "world/PachinkoFactory.h"
#include "world/Package.h"
#include "world/Pet.h"
#include "world/ProduceFactory.h"
#include "world/ProduceFactoryModel.h"
#include "world/Product.h"
#include "world/Rush.h"
#include "world/RushManager.h"
#include "world/SaleFactory.h"
#include "world/Scrap.h"
#include "world/Staff.h"
#include "world/Truck.h"

// Goes straight to In(), unlike the readers that check HasInstance first so as not to make a
// manager.
IUnitRoster* IUnitRoster::Current() { return UnitManager::In(); }

namespace {

// C#-style List.Remove: the first entry that refers to the target (a null target takes the first empty entry).
template <class T>
void RemoveFirst(std::vector<platform::WeakRef<T>>& list, const T* target) {
    const auto it = std::find_if(list.begin(), list.end(), [target](const auto& ref) { return ref.get() == target; });
    if (it != list.end()) list.erase(it);
}

// A unit that is not a T casts to null and is appended as an empty entry. Take casts the same way
// and then removes the first empty entry, so the two stay balanced.
template <class T>
void Append(std::vector<platform::WeakRef<T>>& list, Unit* unit) {
    list.emplace_back(dynamic_cast<T*>(unit));
}

template <class T>
void Take(std::vector<platform::WeakRef<T>>& list, Unit* unit) {
    RemoveFirst(list, dynamic_cast<T*>(unit));
}

// Clears a single slot only while it still points at this unit, so a newer factory that has taken
// the slot over is not dropped when the older one leaves.
template <class T>
void ClearIf(platform::WeakRef<T>& ref, const T* unit) {
    if (unit != nullptr && ref.get() == unit) ref.reset();
}

void LogWrongKind(Unit::Kind kind) { LogEx::E(Log::to, "WrongKind {0}", Tessary::EnumToString(kind)); }

}  // namespace

// Only the containers are emptied here; the single handles such as truck_ and saleFactory_ are let
// go in RemoveCache as their units leave.
void UnitManager::OnEnter() {
    dicUnits_.clear();
    listUnits_.clear();
    junks_.clear();
    managers_.clear();
    rushManagers_.clear();
    pets_.clear();
    dicFacs_.clear();
    factories_.clear();
    manufactureFactories_.clear();
    scraps_.clear();
    products_.clear();
    workers_.clear();
    packages_.clear();
    floorFactories_.clear();
}

void UnitManager::OnExit() {
    // Must run before the clears: Unit::OnExit calls back into RemoveUnit, which looks the unit up
    // in these lists. The clears then sweep away what is left, such as handles of destroyed units.
    Pass([](Unit& unit, void*) { unit.OnExit(); }, nullptr);
    packages_.clear();
    managers_.clear();
    rushManagers_.clear();
    dicUnits_.clear();
    listUnits_.clear();
    junks_.clear();
    factories_.clear();
    manufactureFactories_.clear();
    products_.clear();
    scraps_.clear();
    workers_.clear();
    floorFactories_.clear();
    dicFacs_.clear();
    pets_.clear();
}

void UnitManager::AddUnit(Unit* unit) {
    if (unit == nullptr) return;
    Refs<Unit>* list = UnitsOf(unit->kind);
    // A unit of kind None has been logged by UnitsOf and joins nothing, not even the overall list.
    if (list == nullptr) return;
    list->emplace_back(unit);
    AddCache(unit);
    // The overall list takes a unit once, so a pass does not step it twice if it registers again.
    const bool listed = std::any_of(listUnits_.begin(), listUnits_.end(), [unit](const auto& r) { return r.get() == unit; });
    if (!listed) listUnits_.emplace_back(unit);
}

void UnitManager::RemoveUnit(Unit* unit) {
    if (unit == nullptr) return;
    Refs<Unit>* list = UnitsOf(unit->kind);
    if (list == nullptr) return;
    RemoveFirst(*list, unit);
    // The factory branch erases by unit->key(), so the unit's model must still be bound at this
    // point.
    RemoveCache(unit);
    RemoveFirst(listUnits_, unit);
}

void UnitManager::Pass(Visit visit, void* context) {
    // Walks by index because a visit may add units and so move the vector's storage, which would
    // break iterators. Example with 5 units: the visit at index 4 removes that unit and the one at
    // 3, the list is now 3 long, index 3 is skipped and the walk goes on at 2.
    const size_t count = listUnits_.size();
    for (size_t i = count; i-- > 0;) {
        if (i >= listUnits_.size()) continue;  // removals during the pass shortened the list
        if (Unit* unit = listUnits_[i].get()) visit(*unit, context);
    }
}

void UnitManager::Process() {
    Pass([](Unit& unit, void*) { unit.Process(); }, nullptr);
}

void UnitManager::OnEvent(Tessary::EventMessage* msg) {
    // Visit is a plain function pointer, which a capturing lambda cannot become, so the message
    // travels as the context.
    Pass([](Unit& unit, void* m) { unit.OnEvent(static_cast<Tessary::EventMessage*>(m)); }, msg);
}

IUnitRegistry::ScrapOnBelt UnitManager::GetScrapOnBelt() const {
    const ProduceFactory* produce = produceFactory_.get();
    const ProduceFactoryModel* model = produce != nullptr ? produce->Model() : nullptr;
    if (model == nullptr) return {};
    // Handles of destroyed products stay in the list until removed, so the live ones are counted
    // instead of taking size(). Example: 3 live products and a reqCount of 4 give 12.
    const auto live =
        std::count_if(products_.begin(), products_.end(), [](const auto& ref) { return ref.get() != nullptr; });
    if (live == 0) return {};
    return {model->GetScrapAssetKind(), static_cast<int64_t>(live) * model->reqCount()};
}

void UnitManager::DoAll(const std::function<void(Unit&)>& action) {
    // The copy keeps the action alive through the whole pass even if a visit destroys the caller's
    // object, and its address is non-const, as the context needs.
    auto copy = action;
    Pass([](Unit& unit, void* a) { (*static_cast<std::function<void(Unit&)>*>(a))(unit); }, &copy);
}

UnitManager::Refs<Unit>* UnitManager::UnitsOf(Unit::Kind kind) {
    if (kind == Unit::Kind::None) {
        LogEx::E(Log::to, "Unit kind 가 None 입니다 세팅해주세요");
        return nullptr;
    }
    // Makes the list on first use. Nodes of a std::map stay where they are, so the pointer holds
    // while other kinds are added, until dicUnits_ is cleared.
    return &dicUnits_[Tessary::EnumToString(kind)];
}

void UnitManager::AddCache(Unit* unit) {
    switch (unit->kind) {
        case Unit::Kind::Factory: {
            auto* factory = dynamic_cast<Factory*>(unit);
            factories_.emplace_back(factory);
            dicFacs_.Set(unit->key(), platform::WeakRef<Factory>(factory));
            // The concrete class picks the cache: manufacture factories form a list, while the
            // other four classes have one slot each, which the latest arrival takes over.
            if (auto* d = dynamic_cast<DismantleFactory*>(unit)) {
                dismantleFactory_ = d;
            } else if (auto* p = dynamic_cast<ProduceFactory*>(unit)) {
                produceFactory_ = p;
            } else if (auto* m = dynamic_cast<ManufactureFactory*>(unit)) {
                manufactureFactories_.emplace_back(m);
            } else if (auto* s = dynamic_cast<SaleFactory*>(unit)) {
                saleFactory_ = s;
            } else if (auto* k = dynamic_cast<PachinkoFactory*>(unit)) {
                pachinkoFactory_ = k;
            }
            // The floor map is derived from factories_, so it is rebuilt after the list has
            // changed; RemoveCache does the same.
            ResetFloors();
            break;
        }
        case Unit::Kind::Junk: Append(junks_, unit); break;
        case Unit::Kind::Scrap: Append(scraps_, unit); break;
        case Unit::Kind::Product: Append(products_, unit); break;
        case Unit::Kind::Truck: truck_ = dynamic_cast<Truck*>(unit); break;
        case Unit::Kind::Manager: Append(managers_, unit); break;
        case Unit::Kind::Staff: Append(workers_, unit); break;
        case Unit::Kind::Package: Append(packages_, unit); break;
        case Unit::Kind::Rush: rush_ = dynamic_cast<Rush*>(unit); break;
        case Unit::Kind::RushManager: Append(rushManagers_, unit); break;
        case Unit::Kind::Pet: Append(pets_, unit); break;
        default: LogWrongKind(unit->kind); break;
    }
}

void UnitManager::RemoveCache(Unit* unit) {
    switch (unit->kind) {
        case Unit::Kind::Factory: {
            auto* factory = dynamic_cast<Factory*>(unit);
            RemoveFirst(factories_, factory);
            if (auto* d = dynamic_cast<DismantleFactory*>(unit)) {
                ClearIf(dismantleFactory_, d);
            } else if (auto* p = dynamic_cast<ProduceFactory*>(unit)) {
                ClearIf(produceFactory_, p);
            } else if (auto* m = dynamic_cast<ManufactureFactory*>(unit)) {
                RemoveFirst(manufactureFactories_, m);
            } else if (auto* s = dynamic_cast<SaleFactory*>(unit)) {
                ClearIf(saleFactory_, s);
            } else if (auto* k = dynamic_cast<PachinkoFactory*>(unit)) {
                ClearIf(pachinkoFactory_, k);
            }
            dicFacs_.erase(unit->key());
            ResetFloors();
            break;
        }
        case Unit::Kind::Junk: Take(junks_, unit); break;
        case Unit::Kind::Scrap: Take(scraps_, unit); break;
        case Unit::Kind::Product: Take(products_, unit); break;
        case Unit::Kind::Truck: truck_.reset(); break;
        case Unit::Kind::Manager: Take(managers_, unit); break;
        case Unit::Kind::Staff: Take(workers_, unit); break;
        case Unit::Kind::Package: Take(packages_, unit); break;
        case Unit::Kind::Rush: rush_.reset(); break;
        case Unit::Kind::RushManager: Take(rushManagers_, unit); break;
        case Unit::Kind::Pet: Take(pets_, unit); break;
        default: LogWrongKind(unit->kind); break;
    }
}

// The sort is stable, so factories with equal order keep their sequence. One without a model or
// row counts as 0: orders 2, none, 1 become none, 1, 2.
void UnitManager::SortFactory() {
    std::stable_sort(factories_.begin(), factories_.end(), [](const auto& a, const auto& b) {
        const FactoryModel* ma = a ? a->factoryModel() : nullptr;
        const FactoryModel* mb = b ? b->factoryModel() : nullptr;
        const int oa = ma && ma->tblFac() ? ma->tblFac()->order() : 0;
        const int ob = mb && mb->tblFac() ? mb->tblFac()->order() : 0;
        return oa < ob;
    });
}

void UnitManager::ResetFloors() {
    floorFactories_.clear();
    for (const auto& ref : factories_) {
        Factory* factory = ref.get();
        const FactoryModel* model = factory ? factory->factoryModel() : nullptr;
        // The floor index comes from the model, so a factory without one cannot be placed.
        if (model == nullptr) continue;
        if (model->tblFac() != nullptr && model->tblFac()->factoryType() == FactoryType::Produce) continue;
        // emplace does not overwrite a taken floor, which is what lets the earlier factory keep
        // it.
        floorFactories_.emplace(model->GetFloorIndex(), ref);
    }
}

// Only the first entry is asked, so the result is null when the list is empty or when that junk is
// gone.
Junk* UnitManager::junk() const { return junks_.empty() ? nullptr : junks_.front().get(); }

// Null for an unknown key and also for a known one whose factory is gone.
Factory* UnitManager::GetFactory(const std::string& facKey) const {
    const auto it = dicFacs_.find(facKey);
    return it == dicFacs_.end() ? nullptr : it->second.get();
}

Factory* UnitManager::GetFactory(FactoryType type, int index) const {
    switch (type) {
        case FactoryType::None: return nullptr;
        case FactoryType::Dismantle: return dismantleFactory_.get();
        case FactoryType::Produce: return produceFactory_.get();
        // The index matters for this type only. A negative one becomes a huge size_t, so at()
        // throws for it as for one past the end.
        case FactoryType::Manufacture: return manufactureFactories_.at(static_cast<size_t>(index)).get();
        case FactoryType::Sale: return saleFactory_.get();
        case FactoryType::Pachinko: return pachinkoFactory_.get();
    }
    // Reached only by a value outside the six cases above.
    throw std::out_of_range("type");
}

// The first match in list order wins; factories that are gone or lack a model or row are passed
// over, and null means no match.
ManufactureFactory* UnitManager::GetManuFactureFactory(ManufactureType type) const {
    for (const auto& ref : manufactureFactories_) {
        ManufactureFactory* factory = ref.get();
        const FactoryModel* model = factory ? factory->factoryModel() : nullptr;
        if (model != nullptr && model->tblFac() != nullptr && model->tblFac()->manufactureType() == type) return factory;
    }
    return nullptr;
}

int UnitManager::GetHighestFacFloorIndex() const {
    // Starts below floor 0 so that a lone factory there still counts. The result is an index, not
    // a count: floors 0, 1 and 3 give 3.
    int highest = -1;
    for (const auto& ref : factories_) {
        const Factory* factory = ref.get();
        if (const FactoryModel* model = factory ? factory->factoryModel() : nullptr) {
            highest = std::max(highest, model->GetFloorIndex());
        }
    }
    return highest;
}

// at() throws when the floor has no entry, while an entry whose factory is gone gives null, so
// callers have both cases to handle.
Factory* UnitManager::GetTopFactory() const { return floorFactories_.at(0).get(); }

Factory* UnitManager::GetBottomFactory() const { return floorFactories_.at(GetHighestFacFloorIndex()).get(); }

// Adds up the manufacture factories only; counts of 2, 0 and 5 give 7, and a factory that is gone
// adds nothing.
int UnitManager::GetTotalStaffPlacedCount() const {
    int sum = 0;
    for (const auto& ref : manufactureFactories_) {
        const ManufactureFactory* factory = ref.get();
        if (const FactoryModel* model = factory ? factory->factoryModel() : nullptr) sum += model->curStaffCount();
    }
    return sum;
}

// Defined here because the header only forward-declares Factory, so its GetFacMaxLv template
// cannot reach the model itself. A missing factory or model counts as level 0, which leaves the
// maximum unchanged.
int UnitManager::FacLv(const Factory* factory) {
    const FactoryModel* model = factory ? factory->factoryModel() : nullptr;
    return model ? model->lv() : 0;
}

// Serves GetTotalManagerPlacedCount in the same way; the 0 for a missing factory leaves the sum
// unchanged.
int UnitManager::FacManagerCount(const Factory* factory) {
    const FactoryModel* model = factory ? factory->factoryModel() : nullptr;
    return model ? model->managerCount() : 0;
}
