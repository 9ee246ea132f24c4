#pragma once

#include <cstdint>

#include "Tessary/Util/EnumNames.h"

// A product's category within its world, one bit each so that screens can combine them into a mask.
enum class ShopCategory : int32_t {
    None = 0,
    Gem = 2,
    GoldHammer = 4,
    Money = 8,
    PickAxe = 16,
    Ball = 32,
    Gold = 64,
    ManagerGacha = 128,
    ManagerDaily = 256,
    SpecialPackage = 512,
    Package = 1024,
    PackageDiscount = 2048,
    LabPoint = 4096,
    Cube = 8192,
    Star = 16384,
    Drill = 32768,
    Diamond = 65536,
};
TESSARY_ENUM(ShopCategory, None, Gem, GoldHammer, Money, PickAxe, Ball, Gold, ManagerGacha, ManagerDaily,
             SpecialPackage, Package, PackageDiscount, LabPoint, Cube, Star, Drill, Diamond)
