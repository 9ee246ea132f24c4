#include "rules/RuleNeighbours.h"

#include "core/Locator.h"
#include "rules/IRushSeatPurchase.h"
#include "rules/IUnlockWorldLevels.h"

namespace {

struct Held {
    std::shared_ptr<IUnlockWorldLevels> unlocks;
    std::shared_ptr<IRushSeatPurchase> rushSeats;
};

Held& H() { return Locator<RuleNeighbours, Held>::held(); }

}  // namespace

IUnlockWorldLevels* RuleNeighbours::unlocks() { return H().unlocks.get(); }
void RuleNeighbours::unlocks(std::shared_ptr<IUnlockWorldLevels> value) { H().unlocks = std::move(value); }
IRushSeatPurchase* RuleNeighbours::rushSeats() { return H().rushSeats.get(); }
void RuleNeighbours::rushSeats(std::shared_ptr<IRushSeatPurchase> value) { H().rushSeats = std::move(value); }
void RuleNeighbours::Reset() { Locator<RuleNeighbours, Held>::Clear(); }
