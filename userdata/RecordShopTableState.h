#pragma once

#include "tables/IShopTableState.h"

// The shop-side table rules' questions, answered from the records: the asset record's amounts, the level and rush
// passes' received rewards and the event pass's rolled pets. Cash prices are the store's, which the services
// answer in a subclass; here there are none and a cash price falls back to the row's own. Rolling a pet for a row that has none yet is the
// reward rules' work: they register a subclass that rolls it; until then such a row has no pet (logged). Without an
// open player state it answers as for a new player and logs the miss.
class RecordShopTableState : public IShopTableState {
public:
    int64_t GetAssetCount(const std::string& assetName) const override;
    std::string GetLocalizedPrice(const std::string& inappKey) const override;
    std::string GetLocalizedPrice(const std::string& inappKey, float discount) const override;
    bool IsLevelPassReceived(const std::string& passKey) const override;
    bool IsGoldRushPassReceived(const std::string& passKey) const override;
    std::string GetDynamicPetReward(const std::string& passKey, EventRewardType type) const override;
};
