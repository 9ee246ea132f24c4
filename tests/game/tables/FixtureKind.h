#pragma once

#include "Tessary/Util/EnumNames.h"

// The enumeration the fixture tables name in their type cells.
enum class FixtureKind { None = 0, Main = 1, Side = 2 };
TESSARY_ENUM(FixtureKind, None, Main, Side)
