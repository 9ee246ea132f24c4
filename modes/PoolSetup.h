#pragma once

// Lends the game's pooled templates to the pools: the world's effects and sale units, the pachinko board, the
// reward icons, the pachinko popup's effect and the world HUD, each with the folder its pool lists. GameSetup runs
// it; a test that builds the pools without the whole start runs it first.
class PoolSetup {
public:
    PoolSetup() = delete;

    static void Register();
};
