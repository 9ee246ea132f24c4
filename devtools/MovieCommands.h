#pragma once

#include <string>

// The video-recording settings' commands, which prepare a world for filming; the cheat popup offers them as
// buttons. Like the cheats, they exist only while the game configuration's Cheat switch is on.
class MovieCommands {
public:
    MovieCommands() = delete;

    // Flips the UI, HUD and world-HUD cameras.
    static void OnToggleUICamera();
    // Activates the first manufacture factory of the running world that is not active yet; one per call.
    static void OpenAllFactory();
    static void SetAllStaff();
    static void SetAllStaffWork();
    static void SetAllManagers();
    // Switches to the language named by the settings' `lang`; a name of no language is refused.
    static void OnChangeLang();
    // The preview becomes the offered sprite named like the chosen background (the last when several match);
    // the dismantle factories redraw theirs.
    static void OnBgChanged();

    // Button helpers: the next recording language or background, then its command.
    static void NextLang();
    static void NextBg();
};
