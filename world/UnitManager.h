#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Tessary/Collections/OrderedMap.h"
#include "core/SingletonMono.h"
#include "platform/engine/WeakRef.h"
#include "kinds/FactoryType.h"
#include "rules/IUnitRegistry.h"
#include "world/IUnitRoster.h"
#include "kinds/ManufactureType.h"
#include "world/Unit.h"

namespace Tessary {
class EventMessage;
}
namespace GameUnit {
class Product;
}
class DismantleFactory;
class Factory;
class Junk;
class Manager;
class ManufactureFactory;
class Package;
class PachinkoFactory;
class Pet;
class ProduceFactory;
class Rush;
class RushManager;
class SaleFactory;
class Scrap;
class Staff;
class Truck;

// The registry of the live units of the world on screen. Every unit joins it on entering and leaves on exiting;
// it keeps them in one list, in lists by kind and in typed caches that other code reads through the accessors
// (only the registry writes them). Each frame the world state has it step every unit and hand every game message to every unit, newest
// first. Entries are weak handles: a unit destroyed without leaving reads as none and is passed over.
class UnitManager : public SingletonMono<UnitManager>, public IUnitRegistry, public IUnitRoster {
public:
    template <class T>
    using Refs = std::vector<platform::WeakRef<T>>;

    // By the kind's name.
    const std::map<std::string, Refs<Unit>>& dicUnits() const { return dicUnits_; }
    // In order of registration, each unit once.
    const Refs<Unit>& listUnits() const { return listUnits_; }
    const Refs<Junk>& junks() const { return junks_; }
    const Refs<Manager>& managers() const { return managers_; }
    const Refs<RushManager>& rushManagers() const { return rushManagers_; }
    const Refs<Pet>& pets() const { return pets_; }
    const Tessary::OrderedMap<std::string, platform::WeakRef<Factory>>& dicFacs() const { return dicFacs_; }
    const Refs<Factory>& factories() const { return factories_; }
    const platform::WeakRef<ProduceFactory>& produceFactory() const { return produceFactory_; }
    const platform::WeakRef<SaleFactory>& saleFactory() const { return saleFactory_; }
    const platform::WeakRef<DismantleFactory>& dismantleFactory() const { return dismantleFactory_; }
    const Refs<ManufactureFactory>& manufactureFactories() const { return manufactureFactories_; }
    const platform::WeakRef<PachinkoFactory>& pachinkoFactory() const { return pachinkoFactory_; }
    const Refs<Scrap>& scraps() const { return scraps_; }
    const Refs<GameUnit::Product>& products() const { return products_; }
    const Refs<Staff>& workers() const { return workers_; }
    const Refs<Package>& packages() const { return packages_; }
    const std::map<int, platform::WeakRef<Factory>>& floorFactories() const { return floorFactories_; }
    const platform::WeakRef<Truck>& truck() const { return truck_; }
    const platform::WeakRef<Rush>& rush() const { return rush_; }

    // A world starts: every container afresh.
    void OnEnter() override;
    // Tears the world down: every unit leaves, newest first, then every container is emptied.
    void OnExit() override;
    void AddUnit(Unit* unit) override;
    void RemoveUnit(Unit* unit) override;

    // Each visits the units of listUnits from the last to the first, over the count taken at the start: units
    // added during the pass wait for the next one, and indices that removals left past the end are skipped.
    void Process() override;
    void OnEvent(Tessary::EventMessage* msg) override;
    // Every live product times the produce factory's scrap per product.
    ScrapOnBelt GetScrapOnBelt() const override;
    void DoAll(const std::function<void(Unit&)>& action);

    // The list of the kind, made (empty) on first request; none (logged) for the kind None.
    const Refs<Unit>* GetUnits(Unit::Kind kind) { return UnitsOf(kind); }
    // Factories by the order column of their rows.
    void SortFactory();
    // The factory shown on each floor, the first in list order keeping a floor; the produce factory has none.
    void ResetFloors();

    Junk* junk() const;
    Factory* GetFactory(const std::string& facKey) const;
    // std::out_of_range for a type outside None to Pachinko and for a manufacture index past the list.
    Factory* GetFactory(FactoryType type, int index) const;
    ManufactureFactory* GetManuFactureFactory(ManufactureType type) const;
    // -1 without factories.
    int GetHighestFacFloorIndex() const;
    // Defined only while a floor exists (std::out_of_range otherwise).
    Factory* GetTopFactory() const;
    Factory* GetBottomFactory() const;
    template <class T>
    static int GetFacMaxLv(const Refs<T>& facs) {
        int best = 0;
        for (const auto& fac : facs) best = std::max(best, FacLv(fac.get()));
        return best;
    }
    template <class T>
    static int GetTotalManagerPlacedCount(const Refs<T>& facs) {
        int sum = 0;
        for (const auto& fac : facs) sum += FacManagerCount(fac.get());
        return sum;
    }
    int GetTotalStaffPlacedCount() const;

private:
    std::map<std::string, Refs<Unit>> dicUnits_;
    Refs<Unit> listUnits_;
    Refs<Junk> junks_;
    Refs<Manager> managers_;
    Refs<RushManager> rushManagers_;
    Refs<Pet> pets_;
    Tessary::OrderedMap<std::string, platform::WeakRef<Factory>> dicFacs_;
    Refs<Factory> factories_;
    platform::WeakRef<ProduceFactory> produceFactory_;
    platform::WeakRef<SaleFactory> saleFactory_;
    platform::WeakRef<DismantleFactory> dismantleFactory_;
    Refs<ManufactureFactory> manufactureFactories_;
    platform::WeakRef<PachinkoFactory> pachinkoFactory_;
    Refs<Scrap> scraps_;
    Refs<GameUnit::Product> products_;
    Refs<Staff> workers_;
    Refs<Package> packages_;
    std::map<int, platform::WeakRef<Factory>> floorFactories_;
    platform::WeakRef<Truck> truck_;
    platform::WeakRef<Rush> rush_;

    using Visit = void (*)(Unit&, void*);
    void Pass(Visit visit, void* context);
    Refs<Unit>* UnitsOf(Unit::Kind kind);
    void AddCache(Unit* unit);
    void RemoveCache(Unit* unit);
    static int FacLv(const Factory* factory);
    static int FacManagerCount(const Factory* factory);
};
