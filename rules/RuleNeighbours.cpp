#include "rules/RuleNeighbours.h"

#include "Tessary/Singleton/SingletonRegistry.h"
#include "rules/IUnlockWorldLevels.h"

namespace {

struct Held {
    std::shared_ptr<IUnlockWorldLevels> unlocks;
};

Held& H() {
    static Held held;
    static const bool enrolled = (Tessary::SingletonRegistry::Enrol(&RuleNeighbours::Reset), true);
    (void)enrolled;
    return held;
}

}  // namespace

IUnlockWorldLevels* RuleNeighbours::unlocks() { return H().unlocks.get(); }
void RuleNeighbours::unlocks(std::shared_ptr<IUnlockWorldLevels> value) { H().unlocks = std::move(value); }
void RuleNeighbours::Reset() { H() = Held{}; }
