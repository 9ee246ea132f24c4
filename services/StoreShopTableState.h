#pragma once

#include "userdata/RecordShopTableState.h"

// The shop-side table rules' questions, with the cash prices from the store.
class StoreShopTableState : public RecordShopTableState {
public:
    std::string GetLocalizedPrice(const std::string& inappKey) const override;
    std::string GetLocalizedPrice(const std::string& inappKey, float discount) const override;
};
