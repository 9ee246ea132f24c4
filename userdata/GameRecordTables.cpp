/*
 * Serves world, factory, manager, start-money and event-cycle lookups from the static Tables
 * accessors. Row lookups test the pointer before reading any column, and a miss comes back as
 * nullopt or 0. Factory and manager rows are rebuilt as small structs, partly from derived values,
 * while the list and key queries pass the accessor's result through unchanged.
 */
#include "userdata/GameRecordTables.h"

#include <algorithm>

#include "tables/Define.h"
#include "tables/EventCycleInfo.h"
#include "tables/Factory.h"
#include "tables/Managers.h"
#include "tables/TableFactoryData.h"
#include "tables/TableManagersData.h"
#include "tables/TableWorldData.h"
#include "tables/World.h"
#include "tables/generated/TableKeys.h"
#include "tables/generated/TablesFactory.h"
#include "tables/generated/TablesManagers.h"
#include "tables/generated/TablesWorld.h"

std::optional<WorldType> GameRecordTables::GetWorldType(const std::string& worldKey) const {
    const auto* row = Tables::World::Get(worldKey);
    if (row == nullptr) return std::nullopt;
    return row->worldType();
}

// 0 stands for an unknown world, so GetWorldType is the call that shows whether the row exists.
int GameRecordTables::GetWorldLevel(const std::string& worldKey) const {
    const auto* row = Tables::World::Get(worldKey);
    return row != nullptr ? row->level() : 0;
}

std::string GameRecordTables::GetChapter(const std::string& worldKey) const {
    return Tables::World::GetChapter(worldKey);
}

int GameRecordTables::GetRewardAmountMiniGame(const std::string& worldKey) const {
    const auto* row = Tables::World::Get(worldKey);
    return row != nullptr ? row->rewardAmountMiniGame() : 0;
}

std::vector<std::string> GameRecordTables::GetWorldFactories(const std::string& worldKey) const {
    return Tables::World::GetWorldFactories(worldKey);
}

std::vector<std::string> GameRecordTables::GetManufactureFactories(const std::string& worldKey) const {
    return Tables::World::GetManufactureFactories(worldKey);
}

std::string GameRecordTables::GetEventWorldKey(int no) const { return Tables::World::GetEventWorldKey(no); }

std::optional<IRecordTables::FactoryRow> GameRecordTables::GetFactory(const std::string& factoryKey) const {
    const auto* row = Tables::Factory::Get(factoryKey);
    if (row == nullptr) return std::nullopt;
    FactoryRow out;
    out.worldType = row->worldType();
    out.factoryType = row->factoryType();
    out.order = row->order();
    // The free slot counts are not read from the row: the Factory table works them out from the
    // key, which is why they are asked for only after the row is known to exist.
    out.freeStaffSlots = Tables::Factory::GetFreeStaffSlotCount(factoryKey);
    out.freeManagerSlots = Tables::Factory::GetFreeManagerSlotCount(factoryKey);
    return out;
}

// The grade column is shifted down by one and clamped to 0..2: 1 becomes 0 and 3 becomes 2, while
// a stray 0 or 5 ends up at 0 or 2 and so never casts to a value outside that range.
std::optional<IRecordTables::ManagerRow> GameRecordTables::GetManager(const std::string& managerKey) const {
    const auto* row = Tables::Managers::Get(managerKey);
    if (row == nullptr) return std::nullopt;
    ManagerRow out;
    out.worldType = row->worldType();
    out.factoryType = row->factoryType();
    // The column counts grades from 1; the enumeration from 0.
    out.grade = static_cast<ManagerGrade>(std::clamp(row->grade() - 1, 0, 2));
    return out;
}

float GameRecordTables::GetStartMoney() const {
    return Tables::Define::GetNumber(Tessary::Table::TableKeys::START_MONEY);
}

// Supplies the cycle base from the Define table itself, so the caller passes only the moment and
// cannot mix in another base.
int GameRecordTables::GetCurrentEventNo(int64_t nowTs) const {
    return Tables::EventCycleInfo::GetEventNo(nowTs, Tables::Define::GetEventCycleBaseTs());
}

int GameRecordTables::GetNextEventNo(int no) const { return Tables::EventCycleInfo::GetNextEventNo(no); }
