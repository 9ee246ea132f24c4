#include "rules/PlayNeighbours.h"

#include "core/Locator.h"
#include "rules/IDiscountPackage.h"
#include "rules/IOfflineReward.h"
#include "rules/ITutorialFlow.h"
#include "rules/IUnlockFlow.h"
#include "rules/IWorldRules.h"
#include "rules/IBackgroundController.h"
#include "rules/ICameraManager.h"
#include "rules/IFactoryController.h"
#include "rules/IUnitRegistry.h"

namespace {

struct Held {
    PlayNeighbours::FactoryControllerMaker factoryControllerMaker;
    PlayNeighbours::BackgroundControllerMaker backgroundControllerMaker;
    std::shared_ptr<IUnitRegistry> unitRegistry;
    std::shared_ptr<IHudRegistry> hudRegistry;
    std::function<IHudRegistry*()> hudScene;
    std::function<ICameraManager*()> cameraManager;
    std::shared_ptr<ITutorialFlow> tutorial;
    std::shared_ptr<IUnlockFlow> unlocks;
    std::shared_ptr<IWorldRules> worldRules;
    std::shared_ptr<IDiscountPackage> discountPackage;
    std::shared_ptr<IOfflineReward> offlineReward;
};

Held& H() { return Locator<PlayNeighbours, Held>::held(); }

}  // namespace

std::unique_ptr<IFactoryController> PlayNeighbours::MakeFactoryController() {
    return H().factoryControllerMaker ? H().factoryControllerMaker() : nullptr;
}
void PlayNeighbours::factoryControllerMaker(FactoryControllerMaker maker) {
    H().factoryControllerMaker = std::move(maker);
}
std::unique_ptr<IBackgroundController> PlayNeighbours::MakeBackgroundController() {
    return H().backgroundControllerMaker ? H().backgroundControllerMaker() : nullptr;
}
void PlayNeighbours::backgroundControllerMaker(BackgroundControllerMaker maker) {
    H().backgroundControllerMaker = std::move(maker);
}

IUnitRegistry* PlayNeighbours::unitRegistry() { return H().unitRegistry.get(); }
void PlayNeighbours::unitRegistry(std::shared_ptr<IUnitRegistry> value) { H().unitRegistry = std::move(value); }
IHudRegistry* PlayNeighbours::hudRegistry() {
    if (H().hudRegistry) return H().hudRegistry.get();
    return H().hudScene ? H().hudScene() : nullptr;
}
void PlayNeighbours::hudRegistry(std::shared_ptr<IHudRegistry> value) { H().hudRegistry = std::move(value); }
void PlayNeighbours::hudScene(std::function<IHudRegistry*()> source) { H().hudScene = std::move(source); }
ICameraManager* PlayNeighbours::cameraManager() { return H().cameraManager ? H().cameraManager() : nullptr; }
void PlayNeighbours::cameraManager(std::function<ICameraManager*()> source) { H().cameraManager = std::move(source); }

ITutorialFlow* PlayNeighbours::tutorial() { return H().tutorial.get(); }
void PlayNeighbours::tutorial(std::shared_ptr<ITutorialFlow> value) { H().tutorial = std::move(value); }
IUnlockFlow* PlayNeighbours::unlocks() { return H().unlocks.get(); }
void PlayNeighbours::unlocks(std::shared_ptr<IUnlockFlow> value) { H().unlocks = std::move(value); }
IWorldRules* PlayNeighbours::worldRules() { return H().worldRules.get(); }
void PlayNeighbours::worldRules(std::shared_ptr<IWorldRules> value) { H().worldRules = std::move(value); }
IDiscountPackage* PlayNeighbours::discountPackage() { return H().discountPackage.get(); }
void PlayNeighbours::discountPackage(std::shared_ptr<IDiscountPackage> value) {
    H().discountPackage = std::move(value);
}
IOfflineReward* PlayNeighbours::offlineReward() { return H().offlineReward.get(); }
void PlayNeighbours::offlineReward(std::shared_ptr<IOfflineReward> value) { H().offlineReward = std::move(value); }

void PlayNeighbours::Reset() { Locator<PlayNeighbours, Held>::Clear(); }
