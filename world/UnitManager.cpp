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

namespace {

// C#-style List.Remove: the first entry that refers to the target (a null target takes the first empty entry).
template <class T>
void RemoveFirst(std::vector<platform::WeakRef<T>>& list, const T* target) {
    const auto it = std::find_if(list.begin(), list.end(), [target](const auto& ref) { return ref.get() == target; });
    if (it != list.end()) list.erase(it);
}

template <class T>
void Append(std::vector<platform::WeakRef<T>>& list, Unit* unit) {
    list.emplace_back(dynamic_cast<T*>(unit));
}

template <class T>
void Take(std::vector<platform::WeakRef<T>>& list, Unit* unit) {
    RemoveFirst(list, dynamic_cast<T*>(unit));
}

template <class T>
void ClearIf(platform::WeakRef<T>& ref, const T* unit) {
    if (unit != nullptr && ref.get() == unit) ref.reset();
}

void LogWrongKind(Unit::Kind kind) { LogEx::E(Log::to, "WrongKind {0}", Tessary::EnumToString(kind)); }

}  // namespace

void UnitManager::OnEnter() {
    dicUnits.clear();
    listUnits.clear();
    junks.clear();
    managers.clear();
    rushManagers.clear();
    pets.clear();
    dicFacs.clear();
    factories.clear();
    manufactureFactories.clear();
    scraps.clear();
    products.clear();
    workers.clear();
    packages.clear();
    floorFactories.clear();
}

void UnitManager::OnExit() {
    Pass([](Unit& unit, void*) { unit.OnExit(); }, nullptr);
    packages.clear();
    managers.clear();
    rushManagers.clear();
    dicUnits.clear();
    listUnits.clear();
    junks.clear();
    factories.clear();
    manufactureFactories.clear();
    products.clear();
    scraps.clear();
    workers.clear();
    floorFactories.clear();
    dicFacs.clear();
    pets.clear();
}

void UnitManager::AddUnit(Unit* unit) {
    if (unit == nullptr) return;
    Refs<Unit>* list = GetUnits(unit->kind);
    if (list == nullptr) return;
    list->emplace_back(unit);
    AddCache(unit);
    const bool listed = std::any_of(listUnits.begin(), listUnits.end(), [unit](const auto& r) { return r.get() == unit; });
    if (!listed) listUnits.emplace_back(unit);
}

void UnitManager::RemoveUnit(Unit* unit) {
    if (unit == nullptr) return;
    Refs<Unit>* list = GetUnits(unit->kind);
    if (list == nullptr) return;
    RemoveFirst(*list, unit);
    RemoveCache(unit);
    RemoveFirst(listUnits, unit);
}

void UnitManager::Pass(Visit visit, void* context) {
    const size_t count = listUnits.size();
    for (size_t i = count; i-- > 0;) {
        if (i >= listUnits.size()) continue;  // removals during the pass shortened the list
        if (Unit* unit = listUnits[i].get()) visit(*unit, context);
    }
}

void UnitManager::Process() {
    Pass([](Unit& unit, void*) { unit.Process(); }, nullptr);
}

void UnitManager::OnEvent(Tessary::EventMessage* msg) {
    Pass([](Unit& unit, void* m) { unit.OnEvent(static_cast<Tessary::EventMessage*>(m)); }, msg);
}

IUnitRegistry::ScrapOnBelt UnitManager::GetScrapOnBelt() const {
    const ProduceFactory* produce = produceFactory.get();
    const ProduceFactoryModel* model = produce != nullptr ? produce->Model() : nullptr;
    if (model == nullptr) return {};
    const auto live =
        std::count_if(products.begin(), products.end(), [](const auto& ref) { return ref.get() != nullptr; });
    if (live == 0) return {};
    return {model->GetScrapAssetKind(), static_cast<int64_t>(live) * model->reqCount()};
}

void UnitManager::DoAll(const std::function<void(Unit&)>& action) {
    auto copy = action;
    Pass([](Unit& unit, void* a) { (*static_cast<std::function<void(Unit&)>*>(a))(unit); }, &copy);
}

UnitManager::Refs<Unit>* UnitManager::GetUnits(Unit::Kind kind) {
    if (kind == Unit::Kind::None) {
        LogEx::E(Log::to, "Unit kind 가 None 입니다 세팅해주세요");
        return nullptr;
    }
    return &dicUnits[Tessary::EnumToString(kind)];
}

void UnitManager::AddCache(Unit* unit) {
    switch (unit->kind) {
        case Unit::Kind::Factory: {
            auto* factory = dynamic_cast<Factory*>(unit);
            factories.emplace_back(factory);
            dicFacs.Set(unit->key(), platform::WeakRef<Factory>(factory));
            if (auto* d = dynamic_cast<DismantleFactory*>(unit)) {
                dismantleFactory = d;
            } else if (auto* p = dynamic_cast<ProduceFactory*>(unit)) {
                produceFactory = p;
            } else if (auto* m = dynamic_cast<ManufactureFactory*>(unit)) {
                manufactureFactories.emplace_back(m);
            } else if (auto* s = dynamic_cast<SaleFactory*>(unit)) {
                saleFactory = s;
            } else if (auto* k = dynamic_cast<PachinkoFactory*>(unit)) {
                pachinkoFactory = k;
            }
            ResetFloors();
            break;
        }
        case Unit::Kind::Junk: Append(junks, unit); break;
        case Unit::Kind::Scrap: Append(scraps, unit); break;
        case Unit::Kind::Product: Append(products, unit); break;
        case Unit::Kind::Truck: truck = dynamic_cast<Truck*>(unit); break;
        case Unit::Kind::Manager: Append(managers, unit); break;
        case Unit::Kind::Staff: Append(workers, unit); break;
        case Unit::Kind::Package: Append(packages, unit); break;
        case Unit::Kind::Rush: rush = dynamic_cast<Rush*>(unit); break;
        case Unit::Kind::RushManager: Append(rushManagers, unit); break;
        case Unit::Kind::Pet: Append(pets, unit); break;
        default: LogWrongKind(unit->kind); break;
    }
}

void UnitManager::RemoveCache(Unit* unit) {
    switch (unit->kind) {
        case Unit::Kind::Factory: {
            auto* factory = dynamic_cast<Factory*>(unit);
            RemoveFirst(factories, factory);
            if (auto* d = dynamic_cast<DismantleFactory*>(unit)) {
                ClearIf(dismantleFactory, d);
            } else if (auto* p = dynamic_cast<ProduceFactory*>(unit)) {
                ClearIf(produceFactory, p);
            } else if (auto* m = dynamic_cast<ManufactureFactory*>(unit)) {
                RemoveFirst(manufactureFactories, m);
            } else if (auto* s = dynamic_cast<SaleFactory*>(unit)) {
                ClearIf(saleFactory, s);
            } else if (auto* k = dynamic_cast<PachinkoFactory*>(unit)) {
                ClearIf(pachinkoFactory, k);
            }
            dicFacs.erase(unit->key());
            ResetFloors();
            break;
        }
        case Unit::Kind::Junk: Take(junks, unit); break;
        case Unit::Kind::Scrap: Take(scraps, unit); break;
        case Unit::Kind::Product: Take(products, unit); break;
        case Unit::Kind::Truck: truck.reset(); break;
        case Unit::Kind::Manager: Take(managers, unit); break;
        case Unit::Kind::Staff: Take(workers, unit); break;
        case Unit::Kind::Package: Take(packages, unit); break;
        case Unit::Kind::Rush: rush.reset(); break;
        case Unit::Kind::RushManager: Take(rushManagers, unit); break;
        case Unit::Kind::Pet: Take(pets, unit); break;
        default: LogWrongKind(unit->kind); break;
    }
}

void UnitManager::SortFactory() {
    std::stable_sort(factories.begin(), factories.end(), [](const auto& a, const auto& b) {
        const FactoryModel* ma = a ? a->factoryModel() : nullptr;
        const FactoryModel* mb = b ? b->factoryModel() : nullptr;
        const int oa = ma && ma->tblFac ? ma->tblFac->order() : 0;
        const int ob = mb && mb->tblFac ? mb->tblFac->order() : 0;
        return oa < ob;
    });
}

void UnitManager::ResetFloors() {
    floorFactories.clear();
    for (const auto& ref : factories) {
        Factory* factory = ref.get();
        const FactoryModel* model = factory ? factory->factoryModel() : nullptr;
        if (model == nullptr) continue;
        if (model->tblFac != nullptr && model->tblFac->factoryType() == FactoryType::Produce) continue;
        floorFactories.emplace(model->GetFloorIndex(), ref);
    }
}

Junk* UnitManager::junk() const { return junks.empty() ? nullptr : junks.front().get(); }

Factory* UnitManager::GetFactory(const std::string& facKey) const {
    const auto it = dicFacs.find(facKey);
    return it == dicFacs.end() ? nullptr : it->second.get();
}

Factory* UnitManager::GetFactory(FactoryType type, int index) const {
    switch (type) {
        case FactoryType::None: return nullptr;
        case FactoryType::Dismantle: return dismantleFactory.get();
        case FactoryType::Produce: return produceFactory.get();
        case FactoryType::Manufacture: return manufactureFactories.at(static_cast<size_t>(index)).get();
        case FactoryType::Sale: return saleFactory.get();
        case FactoryType::Pachinko: return pachinkoFactory.get();
    }
    throw std::out_of_range("type");
}

ManufactureFactory* UnitManager::GetManuFactureFactory(ManufactureType type) const {
    for (const auto& ref : manufactureFactories) {
        ManufactureFactory* factory = ref.get();
        const FactoryModel* model = factory ? factory->factoryModel() : nullptr;
        if (model != nullptr && model->tblFac != nullptr && model->tblFac->manufactureType() == type) return factory;
    }
    return nullptr;
}

int UnitManager::GetHighestFacFloorIndex() const {
    int highest = -1;
    for (const auto& ref : factories) {
        const Factory* factory = ref.get();
        if (const FactoryModel* model = factory ? factory->factoryModel() : nullptr) {
            highest = std::max(highest, model->GetFloorIndex());
        }
    }
    return highest;
}

Factory* UnitManager::GetTopFactory() const { return floorFactories.at(0).get(); }

Factory* UnitManager::GetBottomFactory() const { return floorFactories.at(GetHighestFacFloorIndex()).get(); }

int UnitManager::GetTotalStaffPlacedCount() const {
    int sum = 0;
    for (const auto& ref : manufactureFactories) {
        const ManufactureFactory* factory = ref.get();
        if (const FactoryModel* model = factory ? factory->factoryModel() : nullptr) sum += model->curStaffCount();
    }
    return sum;
}

int UnitManager::FacLv(const Factory* factory) {
    const FactoryModel* model = factory ? factory->factoryModel() : nullptr;
    return model ? model->lv() : 0;
}

int UnitManager::FacManagerCount(const Factory* factory) {
    const FactoryModel* model = factory ? factory->factoryModel() : nullptr;
    return model ? model->managerCount() : 0;
}
