/*
 * Fills the addresses from JSON and hands out the loaded asset, or one shared default object when
 * there is none, so callers get a valid reference either way.
 */
#include "services/LinkSettings.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Resources.h"

// The present content of a field is its own fallback: a missing key leaves it unchanged. A key
// whose value is not a string makes nlohmann's value() throw a type error.
void LinkSettings::FromJson(const nlohmann::ordered_json& json) {
    GOOGLE_STORE_URL = json.value("GOOGLE_STORE_URL", GOOGLE_STORE_URL);
    APPLE_STORE_URL = json.value("APPLE_STORE_URL", APPLE_STORE_URL);
    Support_Email = json.value("Support_Email", Support_Email);
    TermsOfService = json.value("TermsOfService", TermsOfService);
    PrivacyPolicy = json.value("PrivacyPolicy", PrivacyPolicy);
    YOUTUBE_URL = json.value("YOUTUBE_URL", YOUTUBE_URL);
    FACEBOOK_URL = json.value("FACEBOOK_URL", FACEBOOK_URL);
    FACEBOOK_SCHEME_AOS = json.value("FACEBOOK_SCHEME_AOS", FACEBOOK_SCHEME_AOS);
    FACEBOOK_SCHEME_IOS = json.value("FACEBOOK_SCHEME_IOS", FACEBOOK_SCHEME_IOS);
    INSTRGRAM_URL = json.value("INSTRGRAM_URL", INSTRGRAM_URL);
    INSTARGRAM_SCHEME = json.value("INSTARGRAM_SCHEME", INSTARGRAM_SCHEME);
}

const LinkSettings& LinkSettings::Current() {
    if (const auto* loaded = platform::Resources::Load<LinkSettings>("LinkSettings")) return *loaded;
    static const LinkSettings defaults;
    return defaults;
}
