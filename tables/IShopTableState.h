#pragma once

#include <cstdint>
#include <string>

#include "tables/EventRewardType.h"

// What the shop-side table rules ask of the player's records, the store and the pass rules: the owned amount of an
// asset, the store's localised price, which pass rewards were received, and the pet rolled for a dynamic pet reward.
// The game installs its answer once those parts exist (ShopTableState::Install), so the tables include none of them.
class IShopTableState {
public:
    virtual ~IShopTableState() = default;

    // The player's amount of the integer currency of that name (the asset record is keyed by name).
    virtual int64_t GetAssetCount(const std::string& assetName) const = 0;
    // The store's localised price of an in-app product; empty while the store has none.
    virtual std::string GetLocalizedPrice(const std::string& inappKey) const = 0;
    // The store's price before a discount of that many percent; empty while the store has none.
    virtual std::string GetLocalizedPrice(const std::string& inappKey, float discount) const = 0;
    // Whether the reward of a level-pass row, or of a gold-rush-pass row, has been received.
    virtual bool IsLevelPassReceived(const std::string& passKey) const = 0;
    virtual bool IsGoldRushPassReceived(const std::string& passKey) const = 0;
    // The Reward key of the pet rolled for an event-pass row's dynamic pet reward on that track.
    virtual std::string GetDynamicPetReward(const std::string& passKey, EventRewardType type) const = 0;
};
