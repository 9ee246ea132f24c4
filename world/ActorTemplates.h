#pragma once

#include <string_view>

// The world units' templates of the actor pool, built in code: "Prefabs/Actor/Junk", "Scrap", "Manager" and
// "Pet", each with its controller on the root and its view on the child "View" (a skeleton for junk, managers
// and pets, a sprite for scrap).
class ActorTemplates {
public:
    static constexpr std::string_view FOLDER = "Prefabs/Actor";

    // Registers the four templates, replacing any at their paths.
    static void Register();
    // Adds to the actor pool each of the four it does not list yet, registering a template whose path is free.
    static void EnsureInPool();
};
