/*
 * Moves the game's switches between JSON and the fields of GameConfig, and sets them in bulk by
 * preset. FromJson and ToJson use the same keys, so what one writes the other reads back. Each
 * preset assigns its fields first and then calls the one shared hook, if set, with the preset's
 * name.
 */
#include <nlohmann/json.hpp>

#include "Tessary/Config/GameConfig.h"

namespace {

template <typename T>
void Read(const nlohmann::ordered_json& json, const char* key, T& field) {
    // An absent key leaves the field as it was, but a key holding null is found and throws for
    // these field types.
    if (const auto found = json.find(key); found != json.end()) {
        field = found->get<T>();  // a value of the wrong kind throws, and the loader treats the asset as missing
    }
}

}  // namespace

// Fields are assigned in this order, so a throw leaves the earlier ones changed: a bad ShowLog
// comes after ten fields are read.
void GameConfig::FromJson(const nlohmann::ordered_json& json) {
    Read(json, "Config", Config);
    Read(json, "Cheat", Cheat);
    Read(json, "ResetUserData", ResetUserData);
    Read(json, "SkipTutorial", SkipTutorial);
    Read(json, "SkipChangeMap", SkipChangeMap);
    Read(json, "SkipMiniGame", SkipMiniGame);
    Read(json, "SkipStory", SkipStory);
    Read(json, "SkipNewProduct", SkipNewProduct);
    Read(json, "EnableLogEvent", EnableLogEvent);
    Read(json, "LogReporter", LogReporter);
    Read(json, "ShowLog", ShowLog);
    Read(json, "ShowLogTessary", ShowLogTessary);
    Read(json, "StartWorldKey", StartWorldKey);
    Read(json, "UserDataFileName", UserDataFileName);
    Read(json, "MidnightResetTime", MidnightResetTime);
}

// ordered_json keeps insertion order, so the keys are written in the order of these lines.
nlohmann::ordered_json GameConfig::ToJson() const {
    nlohmann::ordered_json json;
    json["Config"] = Config;
    json["Cheat"] = Cheat;
    json["ResetUserData"] = ResetUserData;
    json["SkipTutorial"] = SkipTutorial;
    json["SkipChangeMap"] = SkipChangeMap;
    json["SkipMiniGame"] = SkipMiniGame;
    json["SkipStory"] = SkipStory;
    json["SkipNewProduct"] = SkipNewProduct;
    json["EnableLogEvent"] = EnableLogEvent;
    json["LogReporter"] = LogReporter;
    json["ShowLog"] = ShowLog;
    json["ShowLogTessary"] = ShowLogTessary;
    json["StartWorldKey"] = StartWorldKey;
    json["UserDataFileName"] = UserDataFileName;
    json["MidnightResetTime"] = MidnightResetTime;
    return json;
}

void GameConfig::SetReleaseMode() {
    Config = false;
    Cheat = false;
    ResetUserData = false;
    SkipTutorial = false;
    SkipChangeMap = false;
    SkipMiniGame = false;
    SkipStory = false;
    SkipNewProduct = false;
    EnableLogEvent = true;
    LogReporter = false;
    ShowLog = false;
    ShowLogTessary = false;
    StartWorldKey = "World_1_1";
    UserDataFileName = "UserData20220322_0001";
    MidnightResetTime = 0;
    // An empty std::function throws when called, hence the test.
    if (PresetApplied()) PresetApplied()(Preset::Release);
}

void GameConfig::SetDevMode() {
    Config = true;
    Cheat = true;
    ResetUserData = true;
    SkipTutorial = true;
    SkipChangeMap = true;
    SkipMiniGame = true;
    SkipStory = true;
    SkipNewProduct = false;
    EnableLogEvent = false;
    LogReporter = true;
    ShowLog = true;
    ShowLogTessary = true;
    StartWorldKey = "World_1_1";
    UserDataFileName = "UserData20220322_0001";
    MidnightResetTime = 0;
    if (PresetApplied()) PresetApplied()(Preset::Dev);
}

// Leaves the switches alone: after SetDevMode, Cheat stays true.
void GameConfig::SetCustomMode() {
    MidnightResetTime = 0;
    StartWorldKey = "World_1_1";
    UserDataFileName = "UserData20220322_0001";
    if (PresetApplied()) PresetApplied()(Preset::Custom);
}

// Returned by reference so that callers can assign it; a new hook replaces the last one.
std::function<void(GameConfig::Preset)>& GameConfig::PresetApplied() {
    static std::function<void(Preset)> hook;
    return hook;
}
