#pragma once

#include <string>
#include <vector>

// The game's entry to the store: every in-app product is registered at the title; ready once the store has
// answered.
class InAppManager {
public:
    static void Initialize();
    static bool IsInitialized();
    // The store ids the store offers; none before its answer.
    static const std::vector<std::string>& availableProducts();

    static void Reset();
};
