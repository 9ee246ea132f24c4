/*
 * Numbers the sources and sinks of currency and cards, and lists their names for the enum-name
 * support. RewardInfo::ToUserData takes one with a grant and hands it unchanged to the installed
 * reward rules.
 */
#pragma once

#include <cstdint>

#include "Tessary/Util/EnumNames.h"

// Where a grant comes from or a spend goes to; every analytics record of a currency or card carries one.
enum class Contents : int32_t {
    // There is no neutral value: a zero-initialised Contents reads as Cheat, so a caller has to
    // name its source explicitly.
    Cheat = 0,
    Packer = 1,
    Sale = 2,
    Shop = 3,
    ShopNormalBox = 4,
    ShopPremiumBox = 5,
    ShopSpecialBox = 6,
    ShopPackage = 7,
    ShopPackageSpecial = 8,
    ShopDailyManager = 9,
    FactoryLvUp = 10,
    FactoryPurchase = 11,
    FactoryRewardBubble = 12,
    ManagerLvUp = 13,
    ManagerSlot = 14,
    StaffSlot = 15,
    ProfitLvUp = 16,
    Pachinko = 17,
    Drone = 18,
    Quest = 19,
    LevelPass = 20,
    EventPass = 21,
    Offline = 22,
    MiniGame = 23,
    MissingGoldNut = 24,
    WorldReward = 25,
    Library = 26,
    Laboratory = 27,
    Research = 28,
    Experiment = 29,
    BuyLabPoint = 30,
    GoldRushPass = 31,
    GoldRush = 32,
    PetLvUp = 33,
    BuyPet = 34,
    Ending = 35,
    Coupon = 36,
    Tutorial = 37,
};
// The names are repeated by hand, so a new source is added here as well as in the enum.
TESSARY_ENUM(Contents, Cheat, Packer, Sale, Shop, ShopNormalBox, ShopPremiumBox, ShopSpecialBox, ShopPackage,
             ShopPackageSpecial, ShopDailyManager, FactoryLvUp, FactoryPurchase, FactoryRewardBubble, ManagerLvUp,
             ManagerSlot, StaffSlot, ProfitLvUp, Pachinko, Drone, Quest, LevelPass, EventPass, Offline, MiniGame,
             MissingGoldNut, WorldReward, Library, Laboratory, Research, Experiment, BuyLabPoint, GoldRushPass,
             GoldRush, PetLvUp, BuyPet, Ending, Coupon, Tutorial)
