#pragma once

#include <string>

#include "world/IStatDataHandler.h"

class IFactoryStatHandler;

// What a placed manager's stat set reads of its manager.
class IManagerStatHandler : public IStatDataHandler {
public:
    virtual const std::string& key() const = 0;
    virtual int lv() const = 0;
    virtual bool IsBurning() const = 0;
    // The factory the manager works in.
    virtual IFactoryStatHandler& factory() const = 0;
};
