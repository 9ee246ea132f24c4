#pragma once

#include <string>
#include <vector>

#include "platform/engine/SettingsAsset.h"
#include "platform/engine/SystemLanguage.h"

// The supported languages (in display order, with their display names), the default language and the bundle
// code's version text; data/AppSettings.json.
class AppSettings : public platform::SettingsAsset {
public:
    static constexpr const char* ASSET_NAME = "AppSettings";

    platform::SystemLanguage defaultLanguage = platform::SystemLanguage::English;
    std::vector<platform::SystemLanguage> supportedLanguages;
    std::vector<std::string> supportedLanguageNames;

    void FromJson(const nlohmann::ordered_json& json) override;

    // The loaded asset, or none when it is missing.
    static AppSettings* In();
    static int GetSupportedLanguageIndex(platform::SystemLanguage language);
    static bool CheckSupportedLanguage(platform::SystemLanguage language);
    // Empty for a language that is not supported.
    static std::string GetSupportedLanguageName(platform::SystemLanguage language);
    static std::string MakeLangAssetName(platform::SystemLanguage language);
    static std::vector<platform::SystemLanguage> GetSupportedLanguages();
    static platform::SystemLanguage ConvertSupportLanguage(platform::SystemLanguage wished);
    static platform::SystemLanguage ConvertSupportLanguage();
    static std::string GetVersionFromBundle(int code);
};
