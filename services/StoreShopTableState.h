#pragma once

#include "rules/RuleShopTableState.h"

// The shop-side table rules' questions, with the cash prices from the store and the pets the reward rules roll.
class StoreShopTableState : public RuleShopTableState {
public:
    std::string GetLocalizedPrice(const std::string& inappKey) const override;
    std::string GetLocalizedPrice(const std::string& inappKey, float discount) const override;
};
