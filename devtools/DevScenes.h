#pragma once

#include <string>
#include <vector>

// The developer test scenes, loaded by name instead of the game's first scene (scrapline --dev-scene NAME).
class DevScenes {
public:
    DevScenes() = delete;

    static const std::vector<std::string>& Names();
    static void Register();
};
