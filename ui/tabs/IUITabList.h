#pragma once

#include <string>

#include "kinds/FactoryType.h"
#include "kinds/WorldType.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

// A scrolling list of the manager tab (the player's managers of a world, or the pets) as the tab drives it. The
// lists themselves are scene components of the manager screens; a tab without one skips the step.
class IUITabList {
public:
    virtual ~IUITabList() = default;
    // The pet list ignores the world.
    virtual void OnEnter(WorldType worldType, FactoryType filter) = 0;
    virtual void OnRefresh(FactoryType filter) = 0;
    virtual void OnExit() = 0;
    virtual void OnJumpScrollToIndex(const std::string& key, float duration) = 0;

    // The list a scene slot holds; none when the slot is empty or holds something else.
    static IUITabList* Of(const platform::WeakRef<platform::Component>& slot) {
        return dynamic_cast<IUITabList*>(slot.get());
    }
};
