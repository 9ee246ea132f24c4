/*
 * Numbers the currencies used for prices and display and registers their names for EnumTraits. A
 * new entry belongs in both lists.
 */
#pragma once

#include <cstdint>

#include "Tessary/Util/EnumNames.h"

// The price and display currencies.
enum class CurrencyType : int32_t {
    Free = 0,
    ADS = 1,
    Cash = 2,
    Gem = 3,
    GoldNut = 4,
    PetCoin = 5,
    LabPoint = 6,
    PachinkoBall = 7,
    GachaTicket = 8,
    PremiumGachaTicket = 9,
    SpecialGachaTicket = 10,
    EventGachaTicket = 11,
    EventPremiumGachaTicket = 12,
    EventSpecialGachaTicket = 13,
    Money = 14,
    Gold = 15,
    Star = 16,
    Diamond = 17,
    // The packer kinds run Dia before Star while the plain ones run Star before Diamond, so adding
    // a fixed offset does not convert one to the other: Star 16 plus 4 is 20, which is PackerDia.
    PackerMoney = 18,
    PackerGold = 19,
    PackerDia = 20,
    PackerStar = 21,
    GoldHammer = 22,
    PickAxe = 23,
    Cube = 24,
    Drill = 25,
    Scrap = 26,
    GoldmineScrap = 27,
    StarScrap = 28,
    DiamineScrap = 29,
};
TESSARY_ENUM(CurrencyType, Free, ADS, Cash, Gem, GoldNut, PetCoin, LabPoint, PachinkoBall, GachaTicket,
             PremiumGachaTicket, SpecialGachaTicket, EventGachaTicket, EventPremiumGachaTicket, EventSpecialGachaTicket,
             Money, Gold, Star, Diamond, PackerMoney, PackerGold, PackerDia, PackerStar, GoldHammer, PickAxe, Cube,
             Drill, Scrap, GoldmineScrap, StarScrap, DiamineScrap)
