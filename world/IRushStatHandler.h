#pragma once

#include <string>
#include <vector>

#include "world/IStatDataHandler.h"
#include "kinds/WorldType.h"

// What the gold rush's stat set reads of the rush.
class IRushStatHandler : public IStatDataHandler {
public:
    virtual WorldType worldType() const = 0;
    // The keys of the rush managers placed now.
    virtual const std::vector<std::string>& managerKeys() const = 0;
};
