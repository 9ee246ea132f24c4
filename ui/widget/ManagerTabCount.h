#pragma once

#include "kinds/WorldType.h"
#include "platform/engine/WeakRef.h"

namespace UI {
class UIText;

// The manager tab's heading: its title, and how many of the world's managers the player owns out of all of them.
class ManagerTabCount {
public:
    static void Write(const platform::WeakRef<UIText>& title, const platform::WeakRef<UIText>& count, WorldType world);
};

}  // namespace UI
