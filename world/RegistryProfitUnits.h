#pragma once

#include "world/IProfitUnits.h"

// The income estimate's reads of the junk and manager units, from the unit registry of the world on screen.
class RegistryProfitUnits : public IProfitUnits {
public:
    std::optional<int> GetScrapCollectCount() const override;
    std::optional<Tessary::BigNum> GetJunkMaxHp() const override;
    std::optional<Attack> GetManagerAttack(const std::string& managerKey) const override;
};
