#pragma once

#include "kinds/WorldType.h"

// The backdrop of an event world, one per event-world entry, made by the registered maker. The factory-world
// layer implements it.
class IBackgroundController {
public:
    virtual ~IBackgroundController() = default;
    virtual void OnEnter(WorldType worldType) = 0;
    virtual void OnExit() = 0;
};
