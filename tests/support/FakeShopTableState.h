#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "tables/ShopTableState.h"

namespace testsupport {

// The shop-side table rules' answers as a test sets them: owned assets, store prices, received pass rewards and
// rolled pets. Install hands it to the tables and returns it for the test to fill.
class FakeShopTableState : public IShopTableState {
public:
    static FakeShopTableState& Install() {
        auto state = std::make_unique<FakeShopTableState>();
        FakeShopTableState& ref = *state;
        ShopTableState::Install(std::move(state));
        return ref;
    }

    int64_t GetAssetCount(const std::string& assetName) const override {
        const auto it = assets.find(assetName);
        return it == assets.end() ? 0 : it->second;
    }
    std::string GetLocalizedPrice(const std::string& inappKey) const override { return Find(prices, inappKey); }
    std::string GetLocalizedPrice(const std::string& inappKey, float discount) const override {
        return Find(pricesBefore, inappKey + "@" + std::to_string(static_cast<int>(discount)));
    }
    bool IsLevelPassReceived(const std::string& passKey) const override { return levelReceived.count(passKey) > 0; }
    bool IsGoldRushPassReceived(const std::string& passKey) const override {
        return goldRushReceived.count(passKey) > 0;
    }
    std::string GetDynamicPetReward(const std::string& passKey, EventRewardType type) const override {
        return Find(pets, passKey + (type == EventRewardType::Premium ? "@Premium" : "@Normal"));
    }

    std::map<std::string, int64_t> assets;
    std::map<std::string, std::string> prices;
    // Keyed by in-app key, "@" and the whole discount percent.
    std::map<std::string, std::string> pricesBefore;
    std::set<std::string> levelReceived;
    std::set<std::string> goldRushReceived;
    // Keyed by pass key, "@" and the track name.
    std::map<std::string, std::string> pets;

private:
    static std::string Find(const std::map<std::string, std::string>& map, const std::string& key) {
        const auto it = map.find(key);
        return it == map.end() ? std::string() : it->second;
    }
};

}  // namespace testsupport
