#pragma once

#include <optional>
#include <vector>

#include "platform/engine/Vector3.h"

namespace platform {
class Transform;
}

// The way points products follow through a factory: the world positions of a holder's children, in child order.
struct FactoryWayInfo {
    int factoryIndex = 0;
    std::optional<std::vector<platform::Vector3>> wayPoints;  // none without a holder

    static FactoryWayInfo New(int factoryIndex, const platform::Transform* holder);
};
