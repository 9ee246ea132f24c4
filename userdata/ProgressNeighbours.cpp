/*
 * Holds the tables and rules that the progress records ask, creating a default for either on its
 * first read if none is registered. Registering and reading share one holder, and the reference
 * forms go through the pointer forms, so they get the default too.
 */
#include "userdata/ProgressNeighbours.h"

#include "core/Locator.h"
#include "userdata/GameProgressRules.h"
#include "userdata/GameProgressTables.h"
#include "userdata/IProgressRules.h"
#include "userdata/IProgressTables.h"

namespace {

struct ProgressHeld {
    std::shared_ptr<IProgressTables> tables;
    std::shared_ptr<IProgressRules> rules;
};

ProgressHeld& HeldProgress() { return Locator<ProgressNeighbours, ProgressHeld>::held(); }

}  // namespace

// Without a registration the records read the game's own tables and the plain-read rules; tests register their own.
IProgressTables* ProgressNeighbours::tables() {
    if (!HeldProgress().tables) HeldProgress().tables = std::make_shared<GameProgressTables>();
    return HeldProgress().tables.get();
}
// The replaced object is freed if nobody else owns it, so raw pointers read earlier must not be
// kept. Passing null brings the default back at the next read.
void ProgressNeighbours::tables(std::shared_ptr<IProgressTables> value) { HeldProgress().tables = std::move(value); }
IProgressRules* ProgressNeighbours::rules() {
    if (!HeldProgress().rules) HeldProgress().rules = std::make_shared<GameProgressRules>();
    return HeldProgress().rules.get();
}
void ProgressNeighbours::rules(std::shared_ptr<IProgressRules> value) { HeldProgress().rules = std::move(value); }

IProgressTables& ProgressNeighbours::Tables() { return *tables(); }
IProgressRules& ProgressNeighbours::Rules() { return *rules(); }

void ProgressNeighbours::Reset() { Locator<ProgressNeighbours, ProgressHeld>::Clear(); }
