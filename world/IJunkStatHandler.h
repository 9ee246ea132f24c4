#pragma once

#include <string>

#include "world/IStatDataHandler.h"
#include "kinds/WorldType.h"

// What a junk's stat set reads of its junk.
class IJunkStatHandler : public IStatDataHandler {
public:
    virtual const std::string& key() const = 0;
    virtual const std::string& worldKey() const = 0;
    virtual WorldType worldType() const = 0;
    // The junk's place in the world's sequence of junks.
    virtual int junkIndex() const = 0;
};
