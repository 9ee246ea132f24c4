#include "userdata/ProgressNeighbours.h"

#include "core/Locator.h"
#include "userdata/GameProgressRules.h"
#include "userdata/GameProgressTables.h"
#include "userdata/IProgressRules.h"
#include "userdata/IProgressTables.h"

namespace {

struct Held {
    std::shared_ptr<IProgressTables> tables;
    std::shared_ptr<IProgressRules> rules;
};

Held& H() { return Locator<ProgressNeighbours, Held>::held(); }

}  // namespace

// Without a registration the records read the game's own tables and the plain-read rules; tests register their own.
IProgressTables* ProgressNeighbours::tables() {
    if (!H().tables) H().tables = std::make_shared<GameProgressTables>();
    return H().tables.get();
}
void ProgressNeighbours::tables(std::shared_ptr<IProgressTables> value) { H().tables = std::move(value); }
IProgressRules* ProgressNeighbours::rules() {
    if (!H().rules) H().rules = std::make_shared<GameProgressRules>();
    return H().rules.get();
}
void ProgressNeighbours::rules(std::shared_ptr<IProgressRules> value) { H().rules = std::move(value); }

IProgressTables& ProgressNeighbours::Tables() { return *tables(); }
IProgressRules& ProgressNeighbours::Rules() { return *rules(); }

void ProgressNeighbours::Reset() { Locator<ProgressNeighbours, Held>::Clear(); }
