#pragma once

#include <cstdint>

#include "Tessary/Util/EnumNames.h"

// The big-number currencies: each world's money and the value waiting at its packer.
enum class BigsetKind : int32_t {
    NONE = 0,
    Money = 1,
    PackerMoney = 2,
    Gold = 3,
    PackerGold = 4,
    Diamond = 5,
    PackerDia = 6,
    Star = 7,
    PackerStar = 8,
    MAX = 9,
};
TESSARY_ENUM(BigsetKind, NONE, Money, PackerMoney, Gold, PackerGold, Diamond, PackerDia, Star, PackerStar, MAX)
