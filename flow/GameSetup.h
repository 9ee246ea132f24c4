#pragma once

// The program's own start-up: hands every room's implementation to the narrow doors the other rooms reach
// (tables, the player's records, the progression rules, the factory world) and registers the game's scenes. The
// desktop program runs it once before loading the first scene; a test makes the same start after resetting the
// registries.
class GameSetup {
public:
    static void Register();
};
