#pragma once

#include <string>
#include <vector>

#include "Tessary/BigNum/BigNum.h"
#include "tables/FacEvLvUpType.h"
#include "tables/generated/TablesFactoryEvolution.h"

// Evolution levels from factory levels. The table gives the first steps; beyond its last row every further step
// needs the last row's requirement gap again and adds the last row's rate once more, so levels have no top.
namespace Tables::FactoryEvolution {

// The rows in table order, taken once. A table that breaks the pattern rules (fewer than two rows, evLv not the
// row position, requirements not strictly rising for either pattern) is refused with an error and reads as empty.
const std::vector<const Tessary::Table::TableFactoryEvolutionData*>& lists();

int GetEvolutionLv(const std::string& facKey, int lv);
int GetEvolutionLv(FacEvLvUpType type, int lv);
int GetOverCount(FacEvLvUpType type, int lv);
int GetReqPatternTerm(FacEvLvUpType type);
int GetOverCountWithEvLv(int evLv);
int GetNextRequireLv(FacEvLvUpType type, int lv);
int GetNextRequireLvWithEvLv(FacEvLvUpType type, int evLv);
float GetProgress(FacEvLvUpType type, int curLv);
float GetEvRate(FacEvLvUpType type, int evLv);
Tessary::BigNum GetTotalEvLvUpRate(FacEvLvUpType type, int evLv);
const std::vector<Tessary::BigNum>& _GetTypeMultiplications(FacEvLvUpType type);
Tessary::BigNum _GetTypeAMultiplication(FacEvLvUpType type, int evLv);

}  // namespace Tables::FactoryEvolution
