#pragma once

#include "kinds/WorldType.h"

// The world whose counters the top bar shows.
class UILobbyTopModel {
public:
    WorldType wType = WorldType::Main;
};
