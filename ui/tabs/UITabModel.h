#pragma once

#include <string>

#include "kinds/WorldType.h"

// The world a tab screen shows.
class UITabModel {
public:
    std::string worldKey;
    WorldType worldType = WorldType::Main;
};
