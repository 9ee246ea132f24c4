/*
 * Numbers the contents that can be unlocked and repeats their names for TESSARY_ENUM. The values
 * have gaps, and numbered variants sit on neighbouring values, as SpecialPackage_1 to
 * SpecialPackage_5 do at 201 to 205. Code that walks the values cannot count up by one: 1 and 5 to
 * 11, for example, name nothing.
 */
#pragma once

#include <cstdint>

#include "Tessary/Util/EnumNames.h"

// The contents that open during play; None is a content that is always open.
enum class UnlockType : int32_t {
    None = 0,
    // In both manager slot groups the last digit is the slot: 3 and 13 are slot 3. Slot 1 has no
    // entry.
    Dismanatle_ManagerSlot_2 = 2,
    Dismanatle_ManagerSlot_3 = 3,
    Dismanatle_ManagerSlot_4 = 4,
    Sale_ManagerSlot_2 = 12,
    Sale_ManagerSlot_3 = 13,
    Shop = 100,
    Manager = 110,
    Lab = 120,
    EventPass = 130,
    SmartLvUp = 140,
    ManagerSlot = 150,
    Pachinko = 160,
    PachinkoGalaxy = 161,
    PachinkoDiamond = 162,
    DroneAD = 170,
    DailyShopMain = 180,
    DailyShopEvent = 181,
    LevelPass = 190,
    SpecialPackage_1 = 201,
    SpecialPackage_2 = 202,
    SpecialPackage_3 = 203,
    SpecialPackage_4 = 204,
    SpecialPackage_5 = 205,
    QuestRewardAD = 210,
    Booster = 220,
    FactoryLVMax = 230,
    BossJunk = 240,
    Town = 250,
    GoldFactory = 260,
    Library = 270,
    Laboratory = 280,
    LabOffice_1 = 291,
    LabOffice_2 = 292,
    LabOffice_3 = 293,
    LabOffice_4 = 294,
    GoldRush = 300,
    FactoryX3 = 310,
    Pet = 320,
};
// Kept by hand, so a new enumerator has to be entered here too, spelled the same.
TESSARY_ENUM(UnlockType, None, Dismanatle_ManagerSlot_2, Dismanatle_ManagerSlot_3, Dismanatle_ManagerSlot_4,
             Sale_ManagerSlot_2, Sale_ManagerSlot_3, Shop, Manager, Lab, EventPass, SmartLvUp, ManagerSlot, Pachinko,
             PachinkoGalaxy, PachinkoDiamond, DroneAD, DailyShopMain, DailyShopEvent, LevelPass, SpecialPackage_1,
             SpecialPackage_2, SpecialPackage_3, SpecialPackage_4, SpecialPackage_5, QuestRewardAD, Booster,
             FactoryLVMax, BossJunk, Town, GoldFactory, Library, Laboratory, LabOffice_1, LabOffice_2, LabOffice_3,
             LabOffice_4, GoldRush, FactoryX3, Pet)
