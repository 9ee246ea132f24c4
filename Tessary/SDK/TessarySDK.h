#pragma once

#include "Tessary/SDK/SDKAdmobMediationTestSuiteSettings.h"
#include "Tessary/SDK/SDKAdmobSettings.h"
#include "Tessary/SDK/SDKFacebookSettings.h"
#include "Tessary/SDK/SDKFirebaseAnalyticsSettings.h"
#include "Tessary/SDK/SDKFirebaseCrashlyticsSettings.h"
#include "Tessary/SDK/SDKFirebaseDatabaseSettings.h"
#include "Tessary/SDK/SDKIDFASettings.h"
#include "Tessary/SDK/SDKMaxApplovinSettings.h"
#include "Tessary/SDK/SDKNativeCrossFlatformSettings.h"
#include "Tessary/Singleton/ScriptableObjectSingleton.h"

namespace Tessary {

// The outside SDKs' settings (data/TessarySDK.json), read-only at run time. The asset ships every identifier
// empty; a build sets them there or in the environment. While the asset is missing the accessors answer empty
// settings.
class TessarySDK : public ScriptableObjectSingleton<TessarySDK> {
public:
    SDKFacebookSettings facebookSettings;
    SDKFirebaseAnalyticsSettings firebaseAnalyticsSettings;
    SDKFirebaseCrashlyticsSettings firebaseCrashlyticsSettings;
    SDKFirebaseDatabaseSettings firebaseDatabaseSettings;
    SDKNativeCrossFlatformSettings nativeCrossFlatformSettings;
    SDKMaxApplovinSettings maxApplovinSettings;
    SDKAdmobSettings admobSettings;
    SDKAdmobMediationTestSuiteSettings admobMesiationTestSuite;
    SDKIDFASettings idfaSettings;

    static const SDKFacebookSettings& Facebook();
    static const SDKFirebaseAnalyticsSettings& FirebaseAnalytics();
    static const SDKFirebaseCrashlyticsSettings& FirebaseCrashlytics();
    static const SDKFirebaseDatabaseSettings& FirebaseDatabase();
    static const SDKNativeCrossFlatformSettings& NaticeCrossFlatform();
    static const SDKMaxApplovinSettings& MaxApplovin();
    static const SDKAdmobSettings& Admob();
    static const SDKAdmobMediationTestSuiteSettings& AdmobMesiationTestSuite();
    static const SDKIDFASettings& IDFA();

    void FromJson(const nlohmann::ordered_json& json) override;
    void OnCreated() override {}

private:
    static const TessarySDK& Current();
};

}  // namespace Tessary
