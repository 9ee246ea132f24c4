#pragma once

#include "rules/IRushSeatPurchase.h"

// The gold rush's seat purchase: gems taken, the seat added to the rush record, or the gem-lack toast.
class GoldRushSeatPurchase : public IRushSeatPurchase {
public:
    void Purchase(const std::string& rushKey, int slotIndex) override;
};
