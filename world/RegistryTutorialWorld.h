#pragma once

#include "rules/ITutorialWorld.h"

// Where the tutorial's world units stand, read from the unit registry of the world that stands now.
class RegistryTutorialWorld : public ITutorialWorld {
public:
    std::optional<platform::Vector3> TruckPosition() const override;
    std::optional<platform::Vector3> PachinkoFactoryPosition() const override;
    std::optional<platform::Vector3> DismantleFactoryPosition() const override;
};
