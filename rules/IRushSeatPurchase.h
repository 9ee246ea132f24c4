#pragma once

#include <string>

// Buys a manager seat of a rush with gems; the rush's own rules decide whether the player can pay.
class IRushSeatPurchase {
public:
    virtual ~IRushSeatPurchase() = default;
    virtual void Purchase(const std::string& rushKey, int slotIndex) = 0;
};
