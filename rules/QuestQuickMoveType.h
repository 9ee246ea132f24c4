/*
 * Names the places a Go button can lead to: QuestManager::GetQuickMoveType picks one and QuickMove
 * acts on it.
 */
#pragma once

#include <cstdint>

#include "Tessary/Util/EnumNames.h"

// Where a quest's Go button leads.
enum class QuestQuickMoveType : int32_t {
    None = 0,
    ManagerTab = 1,
    Factory = 2,
    FactoryInfo = 3,
    ManagerSelect = 4,
    Dismantle = 5,
    Truck = 6,
    ShopHire = 7,
    ShopAsset = 8,
    PopGoldFactory = 9,
    PopBooster = 10,
    EnterPachinko = 11,
    Research = 12,
    EarnMoney = 13,
};
// Repeats the enumerators, so a new kind must be added in both places.
TESSARY_ENUM(QuestQuickMoveType, None, ManagerTab, Factory, FactoryInfo, ManagerSelect, Dismantle, Truck, ShopHire,
             ShopAsset, PopGoldFactory, PopBooster, EnterPachinko, Research, EarnMoney)
