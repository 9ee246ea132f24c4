#pragma once

#include <memory>

class IRecordConditions;
class IRecordLog;
class IRecordRules;
class IRecordTables;

// The neighbours the player's records and the facade reach: the tables, the rules, the condition manager and
// analytics. Each is registered by its owner. Without tables or rules a record cannot answer and raises an
// error; without conditions or analytics that step is skipped. Emptied by Tessary::SingletonRegistry::ResetAll.
class RecordNeighbours {
public:
    static IRecordTables* tables();
    static void tables(std::shared_ptr<IRecordTables> value);
    static IRecordRules* rules();
    static void rules(std::shared_ptr<IRecordRules> value);
    static IRecordConditions* conditions();
    static void conditions(std::shared_ptr<IRecordConditions> value);
    static IRecordLog* log();
    static void log(std::shared_ptr<IRecordLog> value);

    // The registered tables or rules; an error when none is registered.
    static const IRecordTables& Tables();
    static const IRecordRules& Rules();

    static void Reset();
};
