#pragma once

#include "Tessary/Util/EnumNames.h"

// A product line; its grades are the Product rows of the line.
enum class ProductType : int {
    Fan = 0,
    Health = 1,
    Appliances = 2,
    Apple = 3,
    Cola = 4,
    Gun = 5,
    Robot = 6,
    Gold = 7,
    Diamond = 8,
    Galaxy = 9,
};
TESSARY_ENUM(ProductType, Fan, Health, Appliances, Apple, Cola, Gun, Robot, Gold, Diamond, Galaxy)
