#pragma once

#include <memory>

class IBeltScrap;
class IRecordConditions;
class IRecordLog;
class IRecordRules;
class IRecordTables;

// The neighbours the player's records and the facade reach: the tables, the rules, the progression's conditions,
// analytics and the world's belts. Each is registered by its owner. The tables default to the game's own; without
// rules a record cannot answer and raises an error; without conditions, analytics or belts that step is skipped.
// Emptied by Tessary::SingletonRegistry::ResetAll.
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
    static IBeltScrap* beltScrap();
    static void beltScrap(std::shared_ptr<IBeltScrap> value);

    // The registered tables or rules; an error when none is registered.
    static const IRecordTables& Tables();
    static const IRecordRules& Rules();

    static void Reset();
};
