/*
 * Stores the three rule neighbours in one RuleHeld that RuleH fetches from Locator on each call.
 * Setters share ownership of what they are given, and Reset clears the whole holder at once.
 */
#include "rules/RuleNeighbours.h"

#include "core/Locator.h"
#include "rules/IPayments.h"
#include "rules/IRushSeatPurchase.h"
#include "rules/IUnlockWorldLevels.h"

namespace {

struct RuleHeld {
    std::shared_ptr<IUnlockWorldLevels> unlocks;
    std::shared_ptr<IRushSeatPurchase> rushSeats;
    std::shared_ptr<IPayments> payments;
};

RuleHeld& RuleH() { return Locator<RuleNeighbours, RuleHeld>::held(); }

}  // namespace

// Lends the pointer without ownership, so do not keep it past a new registration or Reset.
IUnlockWorldLevels* RuleNeighbours::unlocks() { return RuleH().unlocks.get(); }
void RuleNeighbours::unlocks(std::shared_ptr<IUnlockWorldLevels> value) { RuleH().unlocks = std::move(value); }
IRushSeatPurchase* RuleNeighbours::rushSeats() { return RuleH().rushSeats.get(); }
void RuleNeighbours::rushSeats(std::shared_ptr<IRushSeatPurchase> value) { RuleH().rushSeats = std::move(value); }
IPayments* RuleNeighbours::payments() { return RuleH().payments.get(); }
void RuleNeighbours::payments(std::shared_ptr<IPayments> value) { RuleH().payments = std::move(value); }
void RuleNeighbours::Reset() { Locator<RuleNeighbours, RuleHeld>::Clear(); }
