#include "rules/RuleNeighbours.h"

#include "core/Locator.h"
#include "rules/IUnlockWorldLevels.h"

namespace {

struct Held {
    std::shared_ptr<IUnlockWorldLevels> unlocks;
};

Held& H() { return Locator<RuleNeighbours, Held>::held(); }

}  // namespace

IUnlockWorldLevels* RuleNeighbours::unlocks() { return H().unlocks.get(); }
void RuleNeighbours::unlocks(std::shared_ptr<IUnlockWorldLevels> value) { H().unlocks = std::move(value); }
void RuleNeighbours::Reset() { Locator<RuleNeighbours, Held>::Clear(); }
