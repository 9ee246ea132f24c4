#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kinds/ManagerGrade.h"
#include "kinds/FactoryType.h"
#include "kinds/WorldType.h"

// What the player's records read of the data tables: a few columns of the world, factory and manager rows, the
// start money and the event cycle. A key without a row answers none (the table has logged the miss).
class IRecordTables {
public:
    struct FactoryRow {
        WorldType worldType = WorldType::Main;
        FactoryType factoryType = FactoryType::None;
        int order = 0;
        // The leading slots that cost nothing: a new factory opens them at once.
        int freeStaffSlots = 0;
        int freeManagerSlots = 0;
    };
    struct ManagerRow {
        WorldType worldType = WorldType::Main;
        FactoryType factoryType = FactoryType::None;
        ManagerGrade grade = ManagerGrade::Rare;
    };

    virtual ~IRecordTables() = default;

    virtual std::optional<WorldType> GetWorldType(const std::string& worldKey) const = 0;
    virtual int GetWorldLevel(const std::string& worldKey) const = 0;
    virtual std::string GetChapter(const std::string& worldKey) const = 0;
    virtual int GetRewardAmountMiniGame(const std::string& worldKey) const = 0;
    // The world's factories in table order, and the manufacture ones among them.
    virtual std::vector<std::string> GetWorldFactories(const std::string& worldKey) const = 0;
    virtual std::vector<std::string> GetManufactureFactories(const std::string& worldKey) const = 0;
    // The event world whose world type has the value `no`.
    virtual std::string GetEventWorldKey(int no) const = 0;

    virtual std::optional<FactoryRow> GetFactory(const std::string& factoryKey) const = 0;
    virtual std::optional<ManagerRow> GetManager(const std::string& managerKey) const = 0;

    // The money a new main world starts with.
    virtual float GetStartMoney() const = 0;
    // The number of the event the cycle stands at at `nowTs`, and the one after `no` (after the last, the first).
    virtual int GetCurrentEventNo(int64_t nowTs) const = 0;
    virtual int GetNextEventNo(int no) const = 0;
};
