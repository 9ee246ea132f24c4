#include "world/WorldLayer.h"

#include <memory>

#include "flow/PlayNeighbours.h"
#include "world/BackgroundController.h"
#include "world/FactoryController.h"
#include "world/IUnitRegistry.h"
#include "world/UnitManager.h"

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
};

}  // namespace

void WorldLayer::RegisterGame() {
    PlayNeighbours::unitRegistry(std::make_shared<UnitRegistryLink>());
    PlayNeighbours::factoryControllerMaker([] { return std::make_unique<FactoryController>(); });
    PlayNeighbours::backgroundControllerMaker([] { return std::make_unique<BackgroundController>(); });
}
