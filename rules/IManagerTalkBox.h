#pragma once

#include "platform/engine/WeakRef.h"

// A manager's speech bubble as the talk arbitration sees it.
class IManagerTalkBox {
public:
    virtual ~IManagerTalkBox() = default;
    virtual void OnStartTalk() = 0;
    virtual void OnStopTalk() = 0;
    // The bubble's liveness: the arbitration holds the talking one through a weak handle.
    virtual const platform::Lifetime& lifetime() const = 0;
};
