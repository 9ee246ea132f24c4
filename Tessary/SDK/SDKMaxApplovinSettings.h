/*
 * Holds the mediation SDK's key and its unit ids, each read from the asset's JSON or from its own
 * environment variable; MaxApplovinAds takes the key and the aos ids from here.
 */
#pragma once

#include <string>

#include "Tessary/SDK/BaseSDKSettings.h"

namespace Tessary {

// The advert mediation's SDK and unit identifiers.
class SDKMaxApplovinSettings : public BaseSDKSettings {
public:
    std::string maxSdkID;               // or SCRAPLINE_SDK_MAX_SDK_ID
    // With this empty, MaxApplovinAds logs an error and registers no rewarded listener.
    std::string aosRewardedUnitID;      // or SCRAPLINE_SDK_MAX_AOS_REWARDED_UNIT_ID, and so on
    std::string iosRewardedUnitID;
    std::string aosInterstitialUnitID;
    std::string iosInterstitialUnitID;

    void FromJson(const nlohmann::ordered_json& json) override {
        // There is no object check before the reads, because the environment can supply every one
        // of these fields.
        ReadIdentifier(json, "maxSdkID", "SCRAPLINE_SDK_MAX_SDK_ID", maxSdkID);
        ReadIdentifier(json, "aosRewardedUnitID", "SCRAPLINE_SDK_MAX_AOS_REWARDED_UNIT_ID", aosRewardedUnitID);
        ReadIdentifier(json, "iosRewardedUnitID", "SCRAPLINE_SDK_MAX_IOS_REWARDED_UNIT_ID", iosRewardedUnitID);
        ReadIdentifier(json, "aosInterstitialUnitID", "SCRAPLINE_SDK_MAX_AOS_INTERSTITIAL_UNIT_ID",
                       aosInterstitialUnitID);
        ReadIdentifier(json, "iosInterstitialUnitID", "SCRAPLINE_SDK_MAX_IOS_INTERSTITIAL_UNIT_ID",
                       iosInterstitialUnitID);
    }
};

}  // namespace Tessary
