/*
 * Holds one shared slot for each neighbour and lends out raw pointers to what is registered. A
 * setter replaces the slot's object, and a getter reads the slot anew on each call. Only the
 * tables are created on demand; the other getters give null until something is registered, so
 * their callers must check.
 */
#include "userdata/RecordNeighbours.h"

#include <stdexcept>

#include "core/Locator.h"
#include "userdata/GameRecordTables.h"
#include "userdata/IBeltScrap.h"
#include "userdata/IRecordConditions.h"
#include "userdata/IRecordLog.h"
#include "userdata/IRecordRules.h"
#include "userdata/IRecordTables.h"

namespace {

// These pointers share ownership, so a raw pointer from a getter may dangle once its slot is
// replaced or emptied, unless another owner remains.
struct RecordHeld {
    std::shared_ptr<IRecordTables> tables;
    std::shared_ptr<IRecordRules> rules;
    std::shared_ptr<IRecordConditions> conditions;
    std::shared_ptr<IRecordLog> log;
    std::shared_ptr<IBeltScrap> beltScrap;
};

RecordHeld& RecordH() { return Locator<RecordNeighbours, RecordHeld>::held(); }

}  // namespace

// Without a registration the records read the game's own tables; tests register their own rows.
IRecordTables* RecordNeighbours::tables() {
    // Runs whenever the slot is empty, so registering null brings the game's own tables back on
    // the next call.
    if (!RecordH().tables) RecordH().tables = std::make_shared<GameRecordTables>();
    return RecordH().tables.get();
}
void RecordNeighbours::tables(std::shared_ptr<IRecordTables> value) { RecordH().tables = std::move(value); }
IRecordRules* RecordNeighbours::rules() { return RecordH().rules.get(); }
void RecordNeighbours::rules(std::shared_ptr<IRecordRules> value) { RecordH().rules = std::move(value); }
IRecordConditions* RecordNeighbours::conditions() { return RecordH().conditions.get(); }
void RecordNeighbours::conditions(std::shared_ptr<IRecordConditions> value) {
    RecordH().conditions = std::move(value);
}
IRecordLog* RecordNeighbours::log() { return RecordH().log.get(); }
void RecordNeighbours::log(std::shared_ptr<IRecordLog> value) { RecordH().log = std::move(value); }
IBeltScrap* RecordNeighbours::beltScrap() { return RecordH().beltScrap.get(); }
void RecordNeighbours::beltScrap(std::shared_ptr<IBeltScrap> value) { RecordH().beltScrap = std::move(value); }

// Needs no null check, because tables() fills an empty slot before it answers.
const IRecordTables& RecordNeighbours::Tables() { return *tables(); }

const IRecordRules& RecordNeighbours::Rules() {
    // The rules have no default to fall back on, so an empty slot has to stop here before the
    // dereference.
    if (!rules()) throw std::logic_error("the player's records need the game rules, and none are registered");
    return *rules();
}

void RecordNeighbours::Reset() { Locator<RecordNeighbours, RecordHeld>::Clear(); }
