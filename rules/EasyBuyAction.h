#pragma once

#include <cstdint>

#include "Tessary/Util/EnumNames.h"

// What a shortfall covered with gems pays for.
enum class EasyBuyAction : int32_t { ManagerLvUp = 0, BuyFactory = 1, BuyResearchPoint = 2, BuyStaffSlot = 3 };
TESSARY_ENUM(EasyBuyAction, ManagerLvUp, BuyFactory, BuyResearchPoint, BuyStaffSlot)
