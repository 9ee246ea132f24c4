/*
 * Holds the advert network's unit ids and the banner's size and place, and fills them from the
 * asset's JSON. FromJson reads the six ids first, each with an environment variable as its other
 * source, and then the two banner choices, which come from the JSON alone.
 */
#pragma once

#include <string>

#include "Tessary/SDK/BaseSDKSettings.h"
#include "Tessary/Util/EnumTraits.h"

namespace Tessary {

// The advert network's unit identifiers and its banner.
class SDKAdmobSettings : public BaseSDKSettings {
public:
    // The asset names a size by its text, which ParseEnum turns into a value, so a new enumerator
    // has to be added to the macro's list below as well.
    enum class BannerSize { Banner = 0, MediumRectangle = 1, IABBanner = 2, Leaderboard = 3, SmartBanner = 4 };
    TESSARY_ENUM_IN_CLASS(BannerSize, Banner, MediumRectangle, IABBanner, Leaderboard, SmartBanner)
    enum class BannerPosition { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5, Center = 6 };
    TESSARY_ENUM_IN_CLASS(BannerPosition, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center)

    std::string aosRewardedUnitID;  // or SCRAPLINE_SDK_ADMOB_AOS_REWARDED_UNIT_ID, and so on
    std::string iosRewardedUnitID;
    std::string aosInterstitialUnitID;
    std::string iosInterstitialUnitID;
    std::string aosBannerUnitID;
    std::string iosBannerUnitID;
    // This and the position below stay in force when the asset gives no name that ParseEnum knows.
    BannerSize bannerSize = BannerSize::SmartBanner;
    BannerPosition bannerPosition = BannerPosition::Bottom;

    void FromJson(const nlohmann::ordered_json& json) override {
        ReadIdentifier(json, "aosRewardedUnitID", "SCRAPLINE_SDK_ADMOB_AOS_REWARDED_UNIT_ID", aosRewardedUnitID);
        ReadIdentifier(json, "iosRewardedUnitID", "SCRAPLINE_SDK_ADMOB_IOS_REWARDED_UNIT_ID", iosRewardedUnitID);
        ReadIdentifier(json, "aosInterstitialUnitID", "SCRAPLINE_SDK_ADMOB_AOS_INTERSTITIAL_UNIT_ID",
                       aosInterstitialUnitID);
        ReadIdentifier(json, "iosInterstitialUnitID", "SCRAPLINE_SDK_ADMOB_IOS_INTERSTITIAL_UNIT_ID",
                       iosInterstitialUnitID);
        ReadIdentifier(json, "aosBannerUnitID", "SCRAPLINE_SDK_ADMOB_AOS_BANNER_UNIT_ID", aosBannerUnitID);
        ReadIdentifier(json, "iosBannerUnitID", "SCRAPLINE_SDK_ADMOB_IOS_BANNER_UNIT_ID", iosBannerUnitID);
        // The check stands after the ids, so they are read whatever the JSON is; the banner lines
        // need it because value() throws on anything but an object.
        if (!json.is_object()) return;
        // "Leaderboard" sets BannerSize::Leaderboard, while an unknown name keeps the present
        // size. The entry has to be text if it is there, as value() throws on another type.
        if (auto size = ParseEnum<BannerSize>(json.value("bannerSize", std::string()))) bannerSize = *size;
        if (auto position = ParseEnum<BannerPosition>(json.value("bannerPosition", std::string()))) {
            bannerPosition = *position;
        }
    }
};

}  // namespace Tessary
