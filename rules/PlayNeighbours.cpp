/*
 * Stores what the play states look up, in one PlayHeld reached through the Locator. Entries come
 * in three forms: makers that build a controller for each call and give it to the caller, shared
 * pointers whose getters lend a raw pointer, and lookups run again on each request. A setter
 * replaces the earlier entry, and an empty entry answers null, so callers have to test what they
 * get.
 */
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

struct PlayHeld {
    PlayNeighbours::FactoryControllerMaker factoryControllerMaker;
    PlayNeighbours::BackgroundControllerMaker backgroundControllerMaker;
    std::shared_ptr<IUnitRegistry> unitRegistry;
    std::shared_ptr<IHudRegistry> hudRegistry;
    // Kept beside hudRegistry, not in its place: clearing the direct registration brings the scene
    // lookup back into use.
    std::function<IHudRegistry*()> hudScene;
    std::function<ICameraManager*()> cameraManager;
    std::shared_ptr<ITutorialFlow> tutorial;
    std::shared_ptr<IUnlockFlow> unlocks;
    std::shared_ptr<IWorldRules> worldRules;
    std::shared_ptr<IDiscountPackage> discountPackage;
    std::shared_ptr<IOfflineReward> offlineReward;
};

PlayHeld& HeldPlay() { return Locator<PlayNeighbours, PlayHeld>::held(); }

}  // namespace

// Ownership of the new controller passes to the caller; nothing here keeps a reference to it.
std::unique_ptr<IFactoryController> PlayNeighbours::MakeFactoryController() {
    return HeldPlay().factoryControllerMaker ? HeldPlay().factoryControllerMaker() : nullptr;
}
// Passing an empty function removes the maker, after which the make call returns null.
void PlayNeighbours::factoryControllerMaker(FactoryControllerMaker maker) {
    HeldPlay().factoryControllerMaker = std::move(maker);
}
std::unique_ptr<IBackgroundController> PlayNeighbours::MakeBackgroundController() {
    return HeldPlay().backgroundControllerMaker ? HeldPlay().backgroundControllerMaker() : nullptr;
}
void PlayNeighbours::backgroundControllerMaker(BackgroundControllerMaker maker) {
    HeldPlay().backgroundControllerMaker = std::move(maker);
}

// The pointer is borrowed: replacing the registration or calling Reset may destroy the object, so
// ask again instead of storing it.
IUnitRegistry* PlayNeighbours::unitRegistry() { return HeldPlay().unitRegistry.get(); }
void PlayNeighbours::unitRegistry(std::shared_ptr<IUnitRegistry> value) { HeldPlay().unitRegistry = std::move(value); }
IHudRegistry* PlayNeighbours::hudRegistry() {
    // A direct registration wins, and the scene lookup is then not run at all.
    if (HeldPlay().hudRegistry) return HeldPlay().hudRegistry.get();
    return HeldPlay().hudScene ? HeldPlay().hudScene() : nullptr;
}
void PlayNeighbours::hudRegistry(std::shared_ptr<IHudRegistry> value) { HeldPlay().hudRegistry = std::move(value); }
void PlayNeighbours::hudScene(std::function<IHudRegistry*()> source) { HeldPlay().hudScene = std::move(source); }
// The lookup runs on each call, so a camera manager that was replaced in the scene is not
// remembered here. The source may itself answer null.
ICameraManager* PlayNeighbours::cameraManager() { return HeldPlay().cameraManager ? HeldPlay().cameraManager() : nullptr; }
void PlayNeighbours::cameraManager(std::function<ICameraManager*()> source) { HeldPlay().cameraManager = std::move(source); }

ITutorialFlow* PlayNeighbours::tutorial() { return HeldPlay().tutorial.get(); }
void PlayNeighbours::tutorial(std::shared_ptr<ITutorialFlow> value) { HeldPlay().tutorial = std::move(value); }
IUnlockFlow* PlayNeighbours::unlocks() { return HeldPlay().unlocks.get(); }
void PlayNeighbours::unlocks(std::shared_ptr<IUnlockFlow> value) { HeldPlay().unlocks = std::move(value); }
IWorldRules* PlayNeighbours::worldRules() { return HeldPlay().worldRules.get(); }
void PlayNeighbours::worldRules(std::shared_ptr<IWorldRules> value) { HeldPlay().worldRules = std::move(value); }
IDiscountPackage* PlayNeighbours::discountPackage() { return HeldPlay().discountPackage.get(); }
void PlayNeighbours::discountPackage(std::shared_ptr<IDiscountPackage> value) {
    HeldPlay().discountPackage = std::move(value);
}
IOfflineReward* PlayNeighbours::offlineReward() { return HeldPlay().offlineReward.get(); }
void PlayNeighbours::offlineReward(std::shared_ptr<IOfflineReward> value) { HeldPlay().offlineReward = std::move(value); }

// Drops the registrations together, makers and lookups included. Pointers handed out earlier stay
// valid only where another shared owner keeps the object alive.
void PlayNeighbours::Reset() { Locator<PlayNeighbours, PlayHeld>::Clear(); }
