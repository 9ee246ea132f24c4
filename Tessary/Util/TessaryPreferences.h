#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Tessary/Config/GameConfig.h"
#include "Tessary/Singleton/ScriptableObjectSingleton.h"

namespace Tessary {

// The framework's preferences asset (data/TessaryPreferences.json): the framework log switch, which the
// configuration's release preset turns off and its development preset on, and the base name of the player's file.
// The table-import account is not part of it: its client id and secret are never shipped in data nor logged; the
// import tool reads them from the environment when it runs (TableCredentials).
class TessaryPreferences : public ScriptableObjectSingleton<TessaryPreferences> {
public:
    struct TableCredentials {
        std::string clientId;
        std::string secret;
        bool IsSet() const { return !clientId.empty() && !secret.empty(); }
    };

    bool isEnableLog = false;
    std::string userDataFileName = "UserData";

    // Read and written on the asset; while it is missing the getters answer the defaults and the setters do
    // nothing.
    static bool IsEnableLog();
    static void IsEnableLog(bool value);
    static std::string UserDataFileName();
    static void UserDataFileName(std::string value);
    // Always empty: the account never lives in the asset.
    static std::string Table_CLIENT_ID() { return {}; }
    static void Table_CLIENT_ID(const std::string&) {}
    static std::string TABLE_SECRET() { return {}; }
    static void TABLE_SECRET(const std::string&) {}

    // SCRAPLINE_TABLE_CLIENT_ID and SCRAPLINE_TABLE_SECRET, for the table-import tool.
    static TableCredentials TableCredentialsFromEnvironment();

    // The preset's part: release turns the log off, development on (a custom preset leaves it).
    static void ApplyPreset(GameConfig::Preset preset);
    // Joins GameConfig::PresetApplied, keeping whatever else listens there; joining twice does nothing.
    static void ListenToPresets();

    void FromJson(const nlohmann::ordered_json& json) override;
    void OnCreated() override { ListenToPresets(); }
};

}  // namespace Tessary
