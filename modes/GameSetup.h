#pragma once

#include <string>
#include <vector>

// The program's own start-up: hands every room's implementation to the narrow doors the other rooms reach
// (tables, the player's records, the progression rules, the factory world) and registers the game's scenes. The
// desktop program runs it once before loading the first scene, then DevtoolsSetup::Register for the tools above
// the modes; a test makes the same start after resetting the registries.
class GameSetup {
public:
    static void Register();

    // The project's sorting layers, back to front: the world's, then the UI's from "UI_0" to the front "UI_6".
    static const std::vector<std::string>& SortingLayers();

    // A narrow door the program reaches, by the name of its locator slot, and whether it is answered now by the
    // game's own rule (not by a fallback that does nothing).
    struct Door {
        const char* name;
        bool (*answered)();
    };
    // Every door, in the order of the locators.
    static const std::vector<Door>& Doors();
    // The doors left unanswered on purpose, by name: their answers are screens and services still to be built.
    // Each row goes when what answers it lands.
    static const std::vector<std::string>& Unanswered();
};
