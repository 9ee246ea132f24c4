#pragma once

#include <string>
#include <vector>

#include "Tessary/BigNum/BigNum.h"
#include "tables/generated/TablesGoldRush.h"

// The gold junk's hit points per gold-rush level, in level order.
namespace Tables::GoldRush {

// Entry i is the hit points at gold-rush level i (from 0); built once.
const std::vector<Tessary::BigNum>& GetJunkHps();

}  // namespace Tables::GoldRush
