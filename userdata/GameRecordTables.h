/*
 * Declares the implementation of IRecordTables that reads the static Tables accessors. It adds no
 * data members and every lookup is const, so an instance carries no state between calls.
 */
#pragma once

#include "userdata/IRecordTables.h"

// What the player's records read of the data tables, answered by the game's own tables.
class GameRecordTables : public IRecordTables {
public:
    std::optional<WorldType> GetWorldType(const std::string& worldKey) const override;
    int GetWorldLevel(const std::string& worldKey) const override;
    std::string GetChapter(const std::string& worldKey) const override;
    int GetRewardAmountMiniGame(const std::string& worldKey) const override;
    std::vector<std::string> GetWorldFactories(const std::string& worldKey) const override;
    std::vector<std::string> GetManufactureFactories(const std::string& worldKey) const override;
    std::string GetEventWorldKey(int no) const override;
    // Returns a fresh struct by value, or nullopt for an unknown key; test it before reading the
    // slot counts.
    std::optional<FactoryRow> GetFactory(const std::string& factoryKey) const override;
    std::optional<ManagerRow> GetManager(const std::string& managerKey) const override;
    float GetStartMoney() const override;
    // Takes a time, whereas GetNextEventNo takes an event number such as the one returned here.
    int GetCurrentEventNo(int64_t nowTs) const override;
    int GetNextEventNo(int no) const override;
};
