#pragma once

#include <functional>
#include <memory>

class IBackgroundController;
class ICameraManager;
class IDiscountPackage;
class IFactoryController;
class IHudRegistry;
class IOfflineReward;
class ITutorialFlow;
class IUnitRegistry;
class IUnlockFlow;
class IWorldRules;

// The neighbours the play states (the main and event world states, the mini-game) reach in rooms built after
// them: the factory world, the HUD, the tutorial, unlocks, world and shop rules, the offline reward. Each is
// registered by its owner; an absent one offers nothing and the state logs the miss. Emptied by
// Tessary::SingletonRegistry::ResetAll.
class PlayNeighbours {
public:
    using FactoryControllerMaker = std::function<std::unique_ptr<IFactoryController>()>;
    using BackgroundControllerMaker = std::function<std::unique_ptr<IBackgroundController>()>;

    // A new controller per world entry; none while no maker is registered.
    static std::unique_ptr<IFactoryController> MakeFactoryController();
    static void factoryControllerMaker(FactoryControllerMaker maker);
    static std::unique_ptr<IBackgroundController> MakeBackgroundController();
    static void backgroundControllerMaker(BackgroundControllerMaker maker);

    static IUnitRegistry* unitRegistry();
    static void unitRegistry(std::shared_ptr<IUnitRegistry> value);
    // The registered registry, else the scene's; none without either.
    static IHudRegistry* hudRegistry();
    static void hudRegistry(std::shared_ptr<IHudRegistry> value);
    // The scene's registry, found when asked: the scene's HUD manager registers the lookup as it wakes.
    static void hudScene(std::function<IHudRegistry*()> source);
    // Scene components are found when asked, so their owner registers a lookup.
    static ICameraManager* cameraManager();
    static void cameraManager(std::function<ICameraManager*()> source);

    static ITutorialFlow* tutorial();
    static void tutorial(std::shared_ptr<ITutorialFlow> value);
    static IUnlockFlow* unlocks();
    static void unlocks(std::shared_ptr<IUnlockFlow> value);
    static IWorldRules* worldRules();
    static void worldRules(std::shared_ptr<IWorldRules> value);
    static IDiscountPackage* discountPackage();
    static void discountPackage(std::shared_ptr<IDiscountPackage> value);
    static IOfflineReward* offlineReward();
    static void offlineReward(std::shared_ptr<IOfflineReward> value);

    static void Reset();
};
