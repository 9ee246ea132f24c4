#pragma once

// The factory world's entries into the play states (the unit registry, and a factory column and an event
// background per world entry) and its own neighbours that exist already (the unlocks). Registered once at start.
class WorldLayer {
public:
    static void RegisterGame();
    // How the income cache makes its two estimates (the world's income and the pachinko factory's output per
    // second); part of RegisterGame, and run alone by a world test that reads the cache.
    static void RegisterIncomeEstimates();
};
