/*
 * Numbers the integer currencies and lists the same names again for the enum-name support, so an
 * added currency goes into both.
 */
#pragma once

#include <cstdint>

#include "Tessary/Util/EnumNames.h"

// The integer currencies; their names key the player's wallet, so renaming one changes saved data.
enum class AssetKind : int32_t {
    // The values have gaps (Scrap is 10, Gem 20), so a loop from NONE to MAX meets numbers that
    // name no currency. MAX is one past StarScrap, not a count of the currencies.
    NONE = 0,
    Scrap = 10,
    Gem = 20,
    GoldHammer = 30,
    GoldNut = 60,
    MissingGoldNut = 61,
    EventScrap = 70,
    PickAxe = 80,
    PachinkoBall = 90,
    GachaTicket = 91,
    PremiumGachaTicket = 92,
    SpecialGachaTicket = 93,
    EventGachaTicket = 94,
    EventPremiumGachaTicket = 95,
    EventSpecialGachaTicket = 96,
    LabPoint = 97,
    RushCard = 98,
    PetCoin = 99,
    Drill = 100,
    Cube = 101,
    GoldmineScrap = 102,
    DiamineScrap = 103,
    StarScrap = 104,
    MAX = 105,
};
TESSARY_ENUM(AssetKind, NONE, Scrap, Gem, GoldHammer, GoldNut, MissingGoldNut, EventScrap, PickAxe, PachinkoBall,
             GachaTicket, PremiumGachaTicket, SpecialGachaTicket, EventGachaTicket, EventPremiumGachaTicket,
             EventSpecialGachaTicket, LabPoint, RushCard, PetCoin, Drill, Cube, GoldmineScrap, DiamineScrap, StarScrap,
             MAX)
