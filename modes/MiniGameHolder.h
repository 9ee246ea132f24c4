#pragma once

#include "core/SingletonMonoD.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WeakRef.h"

// The mini-game scene's anchors, set by the scene: the dismantle object, effects, the pile (the dismantle view's
// own pile anchor once it enters), chips and nuts, and the hit-point bar.
class MiniGameHolder : public SingletonMonoD<MiniGameHolder> {
public:
    platform::WeakRef<platform::Transform> factoryHolder;
    platform::WeakRef<platform::Transform> fxHolder;
    platform::WeakRef<platform::Transform> junkHolder;
    platform::WeakRef<platform::Transform> scrapHolder;
    platform::WeakRef<platform::Transform> hudHolder;
};
