#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "tables/IShopTableState.h"

// Holds the installed answer to the shop-side table rules' questions. Without one, a question is a wiring fault: it
// is logged as an error and answered as for a new player without a store (nothing owned, nothing received, no store
// price, no rolled pet).
class ShopTableState {
public:
    // Installs the answer (an empty pointer removes it). Joins the shared test reset.
    static void Install(std::unique_ptr<IShopTableState> state);
    // The installed answer, or null.
    static const IShopTableState* Current();

    static int64_t GetAssetCount(const std::string& assetName);
    static std::string GetLocalizedPrice(const std::string& inappKey);
    static std::string GetLocalizedPrice(const std::string& inappKey, float discount);
    static bool IsLevelPassReceived(const std::string& passKey);
    static bool IsGoldRushPassReceived(const std::string& passKey);
    static std::string GetDynamicPetReward(const std::string& passKey, EventRewardType type);

private:
    static const IShopTableState* Require(const char* question);
};
