#include "userdata/RecordNeighbours.h"

#include <stdexcept>

#include "Tessary/Singleton/SingletonRegistry.h"
#include "userdata/IRecordConditions.h"
#include "userdata/IRecordLog.h"
#include "userdata/IRecordRules.h"
#include "userdata/IRecordTables.h"

namespace {

struct Held {
    std::shared_ptr<IRecordTables> tables;
    std::shared_ptr<IRecordRules> rules;
    std::shared_ptr<IRecordConditions> conditions;
    std::shared_ptr<IRecordLog> log;
};

Held& H() {
    static Held held;
    static const bool enrolled = (Tessary::SingletonRegistry::Enrol(&RecordNeighbours::Reset), true);
    (void)enrolled;
    return held;
}

}  // namespace

IRecordTables* RecordNeighbours::tables() { return H().tables.get(); }
void RecordNeighbours::tables(std::shared_ptr<IRecordTables> value) { H().tables = std::move(value); }
IRecordRules* RecordNeighbours::rules() { return H().rules.get(); }
void RecordNeighbours::rules(std::shared_ptr<IRecordRules> value) { H().rules = std::move(value); }
IRecordConditions* RecordNeighbours::conditions() { return H().conditions.get(); }
void RecordNeighbours::conditions(std::shared_ptr<IRecordConditions> value) { H().conditions = std::move(value); }
IRecordLog* RecordNeighbours::log() { return H().log.get(); }
void RecordNeighbours::log(std::shared_ptr<IRecordLog> value) { H().log = std::move(value); }

const IRecordTables& RecordNeighbours::Tables() {
    if (!tables()) throw std::logic_error("the player's records need the tables, and none are registered");
    return *tables();
}

const IRecordRules& RecordNeighbours::Rules() {
    if (!rules()) throw std::logic_error("the player's records need the game rules, and none are registered");
    return *rules();
}

void RecordNeighbours::Reset() { H() = Held{}; }
