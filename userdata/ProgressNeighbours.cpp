#include "userdata/ProgressNeighbours.h"

#include <stdexcept>

#include "Tessary/Singleton/SingletonRegistry.h"
#include "userdata/IProgressRules.h"
#include "userdata/IProgressTables.h"

namespace {

struct Held {
    std::shared_ptr<IProgressTables> tables;
    std::shared_ptr<IProgressRules> rules;
};

Held& H() {
    static Held held;
    static const bool enrolled = (Tessary::SingletonRegistry::Enrol(&ProgressNeighbours::Reset), true);
    (void)enrolled;
    return held;
}

}  // namespace

IProgressTables* ProgressNeighbours::tables() { return H().tables.get(); }
void ProgressNeighbours::tables(std::shared_ptr<IProgressTables> value) { H().tables = std::move(value); }
IProgressRules* ProgressNeighbours::rules() { return H().rules.get(); }
void ProgressNeighbours::rules(std::shared_ptr<IProgressRules> value) { H().rules = std::move(value); }

IProgressTables& ProgressNeighbours::Tables() {
    if (!tables()) throw std::logic_error("the progress records need the tables, and none are registered");
    return *tables();
}

IProgressRules& ProgressNeighbours::Rules() {
    if (!rules()) throw std::logic_error("the progress records need the game rules, and none are registered");
    return *rules();
}

void ProgressNeighbours::Reset() { H() = Held{}; }
