#pragma once

// The game's entry to the store: every in-app product is registered at the title; ready once the store has
// answered.
class InAppManager {
public:
    static void Initialize();
    static bool IsInitialized();

    static void Reset();
};
