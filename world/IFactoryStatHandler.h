#pragma once

#include <string>
#include <vector>

#include "world/IStatDataHandler.h"
#include "kinds/WorldType.h"

// What a factory's stat set reads of its factory.
class IFactoryStatHandler : public IStatDataHandler {
public:
    virtual const std::string& key() const = 0;
    // The level in the player's factory record and the evolution level it gives.
    virtual int lv() const = 0;
    virtual int evLv() const = 0;
    virtual WorldType worldType() const = 0;
    // The keys of the managers placed on the factory, in slot order.
    virtual const std::vector<std::string>& managerKeys() const = 0;
    virtual bool IsAuto() const = 0;
};
