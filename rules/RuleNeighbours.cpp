#include "rules/RuleNeighbours.h"

#include "core/Locator.h"
#include "rules/IPayments.h"
#include "rules/IRushSeatPurchase.h"
#include "rules/IUnlockWorldLevels.h"

namespace {

struct Held {
    std::shared_ptr<IUnlockWorldLevels> unlocks;
    std::shared_ptr<IRushSeatPurchase> rushSeats;
    std::shared_ptr<IPayments> payments;
};

Held& H() { return Locator<RuleNeighbours, Held>::held(); }

}  // namespace

IUnlockWorldLevels* RuleNeighbours::unlocks() { return H().unlocks.get(); }
void RuleNeighbours::unlocks(std::shared_ptr<IUnlockWorldLevels> value) { H().unlocks = std::move(value); }
IRushSeatPurchase* RuleNeighbours::rushSeats() { return H().rushSeats.get(); }
void RuleNeighbours::rushSeats(std::shared_ptr<IRushSeatPurchase> value) { H().rushSeats = std::move(value); }
IPayments* RuleNeighbours::payments() { return H().payments.get(); }
void RuleNeighbours::payments(std::shared_ptr<IPayments> value) { H().payments = std::move(value); }
void RuleNeighbours::Reset() { Locator<RuleNeighbours, Held>::Clear(); }
