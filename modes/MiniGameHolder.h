#pragma once

#include "core/SingletonMonoD.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WeakRef.h"

// The mini-game scene's parent of the junk object; the scene sets it.
class MiniGameHolder : public SingletonMonoD<MiniGameHolder> {
public:
    platform::WeakRef<platform::Transform> factoryHolder;
};
