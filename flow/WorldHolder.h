#pragma once

#include "core/SingletonMonoD.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WeakRef.h"

// The world scene's parents under which world objects are placed; the scene sets them.
class WorldHolder : public SingletonMonoD<WorldHolder> {
public:
    platform::WeakRef<platform::Transform> background;
    platform::WeakRef<platform::Transform> junk;
    platform::WeakRef<platform::Transform> scrap;
    platform::WeakRef<platform::Transform> product;
    platform::WeakRef<platform::Transform> Factory;
    platform::WeakRef<platform::Transform> manager;
    platform::WeakRef<platform::Transform> fx;
    platform::WeakRef<platform::Transform> worldHud;
    platform::WeakRef<platform::Transform> rush;
};
