#pragma once

#include "kinds/CondiInfo.h"

// A listener of the condition hub: quests, unlocks and the tutorial, each told of every condition in that order.
// A listener may raise conditions of its own from inside the call; those run to their end before the hub goes on.
class ICondiConsumer {
public:
    virtual ~ICondiConsumer() = default;
    virtual void OnCondiChanged(const CondiInfo& info) = 0;
};
