#pragma once

#include <string_view>
#include <vector>

// The world units' templates of the actor pool, built in code under "Prefabs/Actor": "Junk", "Scrap", "Manager" and
// "Pet", each with its controller on the root and its view on the child "View" (a skeleton for junk, managers and
// pets, a sprite for scrap); "Product" (a sprite, its shadow and a collider the staff's reach detects) and "Staff"
// (a skeleton and a reach around its attack point).
class ActorTemplates {
public:
    static constexpr std::string_view FOLDER = "Prefabs/Actor";
    static constexpr const char* PRODUCT = "Product";
    static constexpr const char* STAFF = "Staff";

    // Registers the templates, replacing any at their paths.
    static void Register();
    // Adds to the actor pool each template it does not list yet, registering one whose path is free (a test's
    // own template stays); the second form only the named ones.
    static void EnsureInPool();
    static void EnsureInPool(const std::vector<std::string_view>& names);
};
