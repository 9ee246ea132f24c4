#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kinds/ManagerGrade.h"
#include "tables/generated/TablesDailyShop.h"
#include "kinds/WorldType.h"

// The daily manager offers of each world: one row per grade with its weight and price curve. The lists are built
// on first request per world and kept for the run.
namespace Tables::DailyShop {

const std::vector<::Tessary::Table::TableDailyShopData*>& GetDatas(WorldType wType);
const std::vector<ManagerGrade>& GetGrades(WorldType wType);
const std::vector<int>& GetRates(WorldType wType);
// A grade drawn by the weights of the world's rows; none when the world has no row of positive weight.
std::optional<ManagerGrade> PickManagerGrade(WorldType wType);
// The first row of the world with that grade; null when there is none.
::Tessary::Table::TableDailyShopData* GetData(WorldType wType, ManagerGrade grade);
// The row of the manager's world and grade; null for a manager without a row (reported by the manager table) or
// a grade the world does not offer.
::Tessary::Table::TableDailyShopData* GetData(const std::string& manKey);

}  // namespace Tables::DailyShop
