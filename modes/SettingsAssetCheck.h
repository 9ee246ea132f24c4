#pragma once

#include <optional>
#include <string>

// The settings assets the game reads from the start (data/<Name>.json), checked once before the first scene: a
// missing or unreadable one is logged once with its file and then plays on its defaults, all but the game's own
// configuration, without which the program stops (it names the save file: on defaults the player's save would
// not be found).
class SettingsAssetCheck {
public:
    // Nothing when the game can start; else the message the program stops with.
    static std::optional<std::string> Run();
};
