#pragma once

#include <string>

#include "world/IStatDataHandler.h"

class IRushStatHandler;

// What a rush manager's stat set reads of its manager.
class IRushManagerStatHandler : public IStatDataHandler {
public:
    virtual const std::string& key() const = 0;
    virtual int lv() const = 0;
    virtual bool IsBurning() const = 0;
    virtual IRushStatHandler& rush() const = 0;
};
