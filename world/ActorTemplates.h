#pragma once

#include <string_view>

// The templates of the pooled world units built in code: "Product" (a sprite, its shadow and a collider the staff's
// reach detects) and "Staff" (a skeleton and a reach around its attack point). Each is "Prefabs/Actor/<name>".
class ActorTemplates {
public:
    static constexpr std::string_view FOLDER = "Prefabs/Actor/";
    static constexpr const char* PRODUCT = "Product";
    static constexpr const char* STAFF = "Staff";

    // Registers each whose path is still free (a test's own stays).
    static void EnsureRegistered();
};
