#pragma once

#include <optional>

#include "platform/engine/Vector3.h"

// Where the world units the tutorial pages point the camera at stand; none while the unit is not there. The
// factory-world layer answers from its unit registry.
class ITutorialWorld {
public:
    virtual ~ITutorialWorld() = default;
    virtual std::optional<platform::Vector3> TruckPosition() const = 0;
    virtual std::optional<platform::Vector3> PachinkoFactoryPosition() const = 0;
    virtual std::optional<platform::Vector3> DismantleFactoryPosition() const = 0;
};
