#pragma once

#include <memory>

class IPayments;
class IRushSeatPurchase;
class IUnlockWorldLevels;

// The neighbours the rules reach that other rooms build: the unlock manager's world levels, the rush seat purchase,
// the adverts and the store of the payment steps. Each is registered by its owner; emptied by
// Tessary::SingletonRegistry::ResetAll.
class RuleNeighbours {
public:
    // None until registered.
    static IUnlockWorldLevels* unlocks();
    static void unlocks(std::shared_ptr<IUnlockWorldLevels> value);
    static IRushSeatPurchase* rushSeats();
    static void rushSeats(std::shared_ptr<IRushSeatPurchase> value);
    static IPayments* payments();
    static void payments(std::shared_ptr<IPayments> value);

    static void Reset();
};
