#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class IPlayerStart;

// What the title's loading and the first lobby entry reach in rooms of the game that register themselves:
// the player's start records, the managers initialised at the title, the in-app product ids and the policy
// links. Each is registered by its owner; an absent one is logged and its work skipped. Emptied by
// Tessary::SingletonRegistry::ResetAll.
class TitleNeighbours {
public:
    enum class Manager { CondiManager, UnlockManager, CheatManager, StatResearch };
    enum class Link { TermsOfService, PrivacyPolicy };

    static IPlayerStart* playerStart();
    static void playerStart(std::shared_ptr<IPlayerStart> value);

    static void initializer(Manager manager, std::function<void()> init);
    // Runs the registered Init; false (logged) when that manager is not registered.
    static bool Initialize(Manager manager);

    static void inAppProductIds(std::function<std::vector<std::string>()> source);
    // The store ids of every in-app product; none while no product table is registered.
    static std::vector<std::string> InAppProductIds();

    static void linkOpener(std::function<void(Link)> opener);
    static void OpenLink(Link link);

    // Whether each is registered, for the program's check of its registration.
    static bool IsRegistered(Manager manager);
    static bool HasInAppProductIds();
    static bool HasLinkOpener();
    static void Reset();
};
