#pragma once

#include "world/WorldType.h"

// The world whose counters the top bar shows.
class UILobbyTopModel {
public:
    WorldType wType = WorldType::Main;
};
