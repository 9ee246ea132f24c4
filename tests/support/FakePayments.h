#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tessary/SDK/MaxApplovinAds.h"
#include "platform/engine/Application.h"
#include "platform/sdk/AdsService.h"
#include "platform/sdk/StoreService.h"
#include "rules/RuleNeighbours.h"
#include "services/AdsManager.h"
#include "services/InApp.h"
#include "services/InAppManager.h"
#include "services/StorePayments.h"
#include "tables/generated/TablesInApp.h"

namespace paytest {

inline constexpr const char* UNIT = "test-rewarded-unit";

// The advert provider started as the title starts it, with an SDK key and a rewarded unit, and registered for the
// payment steps as the program registers it; the SDK has an advert ready that does `showing` when shown (none: no
// advert ever).
inline void StartAdverts(std::optional<platform::AdsService::Showing> showing,
                         platform::AdInfo info = {"TestNetwork", 0.015, "", ""}) {
    Tessary::SDKMaxApplovinSettings settings;
    settings.maxSdkID = "test-sdk-key";
    settings.aosRewardedUnitID = UNIT;
    Tessary::MaxApplovinAds::UseSettings(settings);
    platform::AdsService::ScriptAdvert(showing, std::move(info));
    AdsManager::Initialize();
    RuleNeighbours::payments(std::make_shared<StorePayments>());
}

// A store listing every in-app row of the tables, at the given price text, started on the device and registered
// for the payment steps.
inline void StartStore(platform::RuntimePlatform device = platform::RuntimePlatform::Android,
                       std::vector<platform::StoreService::Product> extra = {}) {
    std::vector<platform::StoreService::Product> products = std::move(extra);
    for (const auto& [key, row] : Tables::InApp::datas())
        products.push_back({key, "Consumable", true, "$0.99", 0.99, "USD"});
    platform::StoreService::ScriptStore(std::move(products));
    IAP::InApp::Platform(device);
    InAppManager::Initialize();
    RuleNeighbours::payments(std::make_shared<StorePayments>());
}

}  // namespace paytest
