#pragma once

#include <cstdint>

#include "Tessary/Util/EnumTraits.h"

// The main world's five bottom tabs by index.
enum class LobbyTabs : int32_t { Shop = 0, Manager = 1, Factory = 2, Town = 3, Event = 4 };
TESSARY_ENUM(LobbyTabs, Shop, Manager, Factory, Town, Event)

// An event world's five bottom tabs by index.
enum class EventTabs : int32_t { Shop = 0, Manager = 1, Factory = 2, Game = 3, GoMain = 4 };
TESSARY_ENUM(EventTabs, Shop, Manager, Factory, Game, GoMain)
