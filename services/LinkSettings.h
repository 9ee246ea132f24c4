#pragma once

#include <string>

#include "platform/engine/SettingsAsset.h"

// The outside pages the game opens, a configuration of the build: data/LinkSettings.json.
class LinkSettings : public platform::SettingsAsset {
public:
    std::string GOOGLE_STORE_URL;
    std::string APPLE_STORE_URL;
    std::string Support_Email;
    std::string TermsOfService;
    std::string PrivacyPolicy;
    std::string YOUTUBE_URL;
    std::string FACEBOOK_URL;
    std::string FACEBOOK_SCHEME_AOS;
    std::string FACEBOOK_SCHEME_IOS;
    std::string INSTRGRAM_URL;
    std::string INSTARGRAM_SCHEME;

    void FromJson(const nlohmann::ordered_json& json) override;
    // The loaded asset, or one with every address empty (nothing opens) when the file is missing.
    static const LinkSettings& Current();
};
