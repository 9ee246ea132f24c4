#include "world/WorldLayer.h"

#include <memory>

#include "flow/CachedDataManager.h"
#include "rules/PlayNeighbours.h"
#include "rules/UnlockManager.h"
#include "userdata/RecordNeighbours.h"
#include "world/BackgroundController.h"
#include "world/FactoryController.h"
#include "world/PickAxeProfitPerSec.h"
#include "world/ProfitPerSec.h"
#include "rules/IUnitRegistry.h"
#include "world/IWorldUnlocks.h"
#include "world/UnitManager.h"
#include "world/ProductSpawner.h"
#include "world/UnitNeighbours.h"
#include "world/WorldNeighbours.h"

namespace {

// The registry is a persistent scene component made on first use; the play states reach it through this.
class UnitRegistryLink : public IUnitRegistry {
public:
    void OnEnter() override {
        if (UnitManager* units = UnitManager::In()) units->OnEnter();
    }
    void OnEvent(Tessary::EventMessage* msg) override {
        if (UnitManager* units = UnitManager::In()) units->OnEvent(msg);
    }
    void OnExit() override {
        if (UnitManager* units = UnitManager::In()) units->OnExit();
    }
    void Process() override {
        if (UnitManager* units = UnitManager::In()) units->Process();
    }
    // Asked on quit too, when no world may have been built: no registry is made for it.
    ScrapOnBelt GetScrapOnBelt() const override {
        return UnitManager::HasInstance() ? UnitManager::In()->GetScrapOnBelt() : ScrapOnBelt{};
    }
};

// The factories ask the unlock manager.
class UnlockLink : public IWorldUnlocks {
public:
    bool IsUnlock(UnlockType type) const override {
        UnlockManager* unlocks = UnlockManager::In();
        return unlocks != nullptr && unlocks->IsUnlock(type);
    }
    UnlockType GetPachinkoType(WorldType worldType) const override { return UnlockManager::GetPachinkoType(worldType); }
};

}  // namespace

void WorldLayer::RegisterGame() {
    WorldNeighbours::unlocks(std::make_shared<UnlockLink>());
    const auto units = std::make_shared<UnitRegistryLink>();
    PlayNeighbours::unitRegistry(units);
    RecordNeighbours::beltScrap(units);  // what a left world gives back to the wallet
    PlayNeighbours::factoryControllerMaker([] { return std::make_unique<FactoryController>(); });
    PlayNeighbours::backgroundControllerMaker([] { return std::make_unique<BackgroundController>(); });
    UnitNeighbours::productSpawner(std::make_shared<ProductSpawner>());
    RegisterIncomeEstimates();
}

void WorldLayer::RegisterIncomeEstimates() {
    CachedDataManager::estimates([]() -> std::unique_ptr<IIncomeEstimate> { return std::make_unique<ProfitPerSec>(); },
                                 []() -> std::unique_ptr<IIncomeEstimate> {
                                     return std::make_unique<PickAxeProfitPerSec>();
                                 });
}
