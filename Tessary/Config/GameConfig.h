#pragma once

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Tessary/Singleton/ScriptableObjectSingleton.h"

// The build's switches (developer modes, skips, logging), the first world and the save-file name, read from
// data/GameConfig.json. A field the file lacks keeps the value a new asset has.
class GameConfig : public Tessary::ScriptableObjectSingleton<GameConfig> {
public:
    enum class Preset { Release, Dev, Custom };

    bool Config = false;                      // Intro goes to the Config mode instead of Title
    bool Cheat = false;                       // the cheat tools and their button are shown
    bool ResetUserData = false;               // the save file is deleted before it is opened at the title
    bool SkipTutorial = false;                // tutorials count as played
    bool SkipChangeMap = false;               // a newly reached world skips the world-map travel
    bool SkipMiniGame = false;                // next-world travel skips the dismantle mini-game
    bool SkipStory = false;                   // story dialogs are skipped
    bool SkipNewProduct = false;              // the discovery animation of a new product is skipped
    bool EnableLogEvent = false;              // analytics events are sent
    bool LogReporter = false;                 // the Intro mode creates the on-screen log viewer
    bool ShowLog = true;                      // read by nothing
    bool ShowLogTessary = false;              // the framework's diagnostic log is written
    std::string StartWorldKey = "World_1_1";  // the main world created on first play
    std::string UserDataFileName = "UserData20220322_0001_01";  // name of the save file
    int MidnightResetTime = 0;  // read by the game clock; the daily reset stays at local midnight

    void FromJson(const nlohmann::ordered_json& json) override;
    nlohmann::ordered_json ToJson() const;

    // Authoring presets. Besides these fields they switch off the video-recording configuration and set the
    // framework preferences' log switch; the owners of those assets do their part through PresetApplied.
    void SetReleaseMode();
    void SetDevMode();
    void SetCustomMode();

    static std::function<void(Preset)>& PresetApplied();
};
