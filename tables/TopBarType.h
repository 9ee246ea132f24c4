#pragma once

#include <cstdint>

#include "Tessary/Util/EnumNames.h"

// The counters of the top bar, one bit each; the named masks are the sets each screen shows.
enum class TopBarType : int32_t {
    None = 0,
    Money = 2,
    Gem = 4,
    Hammer = 8,
    LabPoint = 16,
    Gold = 32,
    PachinkoBall = 64,
    PickAxe = 128,
    GoldNut = 256,
    RushCard = 512,
    UserLv = 1024,
    PetCoin = 2048,
    Diamond = 4096,
    Drill = 8192,
    Star = 16384,
    Cube = 32768,
    MainLobby = 1038,
    GoldmineLobby = 228,
    DiamineLobby = 12356,
    SpaceLobby = 49220,
    Research = 1044,
    Rush = 1548,
    ShowPetCoin = 3084,
};
TESSARY_ENUM(TopBarType, None, Money, Gem, Hammer, LabPoint, Gold, PachinkoBall, PickAxe, GoldNut, RushCard, UserLv,
             PetCoin, Diamond, Drill, Star, Cube, MainLobby, GoldmineLobby, DiamineLobby, SpaceLobby, Research, Rush,
             ShowPetCoin)
