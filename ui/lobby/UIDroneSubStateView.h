#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace platform {
class Transform;
}

// Where drones fly in the lobby frame: poses 0 and 1 bound the height, 2 gives the start x and 3 the end x.
// Drones are placed under this view.
class UIDroneSubStateView : public platform::Component {
public:
    UIDroneSubStateView() : Component(false) {}

    std::vector<platform::WeakRef<platform::Transform>> poses;
};
