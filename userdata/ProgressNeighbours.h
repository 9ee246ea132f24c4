#pragma once

#include <memory>

class IProgressRules;
class IProgressTables;

// The tables and rules the progress records reach, each registered by its owner. The tables default to the game's
// own and the rules to GameProgressRules (the plain reads; the rule rooms above register a fuller answer). Emptied
// by Tessary::SingletonRegistry::ResetAll.
class ProgressNeighbours {
public:
    static IProgressTables* tables();
    static void tables(std::shared_ptr<IProgressTables> value);
    static IProgressRules* rules();
    static void rules(std::shared_ptr<IProgressRules> value);

    // The registered (or default) tables and rules.
    static IProgressTables& Tables();
    static IProgressRules& Rules();

    static void Reset();
};
