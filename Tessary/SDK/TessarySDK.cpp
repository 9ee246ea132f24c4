/*
 * Spreads the SDK settings asset over one settings object per SDK and gives read access to them.
 * FromJson hands each object its own section of the JSON. The static getters at the end all go
 * through Current, which picks the loaded asset or, without one, a copy built from the
 * environment.
 */
#include "Tessary/SDK/TessarySDK.h"

#include <memory>

namespace Tessary {

namespace {

const nlohmann::ordered_json& Part(const nlohmann::ordered_json& json, const char* key) {
    // Static because it is returned by reference; a local object would be gone when the caller
    // reads it.
    static const nlohmann::ordered_json none = nlohmann::ordered_json::object();
    if (!json.is_object()) return none;
    const auto it = json.find(key);
    // A section that is there but not an object, such as a number or null, counts as missing, so
    // each part's FromJson is given an object.
    return it != json.end() && it->is_object() ? *it : none;
}

}  // namespace

void TessarySDK::FromJson(const nlohmann::ordered_json& json) {
    // Every part reads, even when the asset lacks it, so that the environment can still set its identifiers.
    facebookSettings.FromJson(Part(json, "facebookSettings"));
    // Each key has to match the section's name in the asset to the letter; one that differs reads
    // as a missing section, without an error.
    firebaseAnalyticsSettings.FromJson(Part(json, "firebaseAnalyticsSettings"));
    firebaseCrashlyticsSettings.FromJson(Part(json, "firebaseCrashlyticsSettings"));
    firebaseDatabaseSettings.FromJson(Part(json, "firebaseDatabaseSettings"));
    nativeCrossFlatformSettings.FromJson(Part(json, "nativeCrossFlatformSettings"));
    maxApplovinSettings.FromJson(Part(json, "maxApplovinSettings"));
    admobSettings.FromJson(Part(json, "admobSettings"));
    admobMesiationTestSuite.FromJson(Part(json, "admobMesiationTestSuite"));
    idfaSettings.FromJson(Part(json, "idfaSettings"));
}

const TessarySDK& TessarySDK::Current() {
    // Asked on each call, so an asset loaded later takes over from the environment copy.
    // References handed out before that still point into the copy.
    if (const TessarySDK* loaded = Instance()) return *loaded;
    // No asset: the environment alone, read once.
    static const std::unique_ptr<TessarySDK> fromEnvironment = [] {
        auto settings = std::make_unique<TessarySDK>();
        // An empty object makes each part keep its defaults, apart from the identifiers the
        // environment sets.
        settings->FromJson(nlohmann::ordered_json::object());
        return settings;
    }();
    return *fromEnvironment;
}

// The getters return references into the object Current picked, so a caller that needs a value for
// longer than that object lives has to copy it.
const SDKFacebookSettings& TessarySDK::Facebook() { return Current().facebookSettings; }
const SDKFirebaseAnalyticsSettings& TessarySDK::FirebaseAnalytics() { return Current().firebaseAnalyticsSettings; }
const SDKFirebaseCrashlyticsSettings& TessarySDK::FirebaseCrashlytics() {
    return Current().firebaseCrashlyticsSettings;
}
const SDKFirebaseDatabaseSettings& TessarySDK::FirebaseDatabase() { return Current().firebaseDatabaseSettings; }
const SDKNativeCrossFlatformSettings& TessarySDK::NaticeCrossFlatform() {
    return Current().nativeCrossFlatformSettings;
}
const SDKMaxApplovinSettings& TessarySDK::MaxApplovin() { return Current().maxApplovinSettings; }
const SDKAdmobSettings& TessarySDK::Admob() { return Current().admobSettings; }
const SDKAdmobMediationTestSuiteSettings& TessarySDK::AdmobMesiationTestSuite() {
    return Current().admobMesiationTestSuite;
}
const SDKIDFASettings& TessarySDK::IDFA() { return Current().idfaSettings; }

}  // namespace Tessary
