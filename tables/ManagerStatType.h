#pragma once

#include "Tessary/Util/EnumNames.h"

// The three stats a manager row can carry.
enum class ManagerStatType : int { Main = 0, Sub = 1, Third = 2 };
TESSARY_ENUM(ManagerStatType, Main, Sub, Third)
