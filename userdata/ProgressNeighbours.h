#pragma once

#include <memory>

class IProgressRules;
class IProgressTables;

// The tables and rules the progress records reach, each registered by its owner. Without them a record that
// needs one cannot answer and raises an error. Emptied by Tessary::SingletonRegistry::ResetAll.
class ProgressNeighbours {
public:
    static IProgressTables* tables();
    static void tables(std::shared_ptr<IProgressTables> value);
    static IProgressRules* rules();
    static void rules(std::shared_ptr<IProgressRules> value);

    // The registered tables or rules; an error when none is registered.
    static IProgressTables& Tables();
    static IProgressRules& Rules();

    static void Reset();
};
