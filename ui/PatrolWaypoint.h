#pragma once

#include "platform/engine/Component.h"

// Tuning carried by a patrol point: how likely a walker stops there and for how long.
class PatrolWaypoint : public platform::Component {
public:
    static constexpr bool COPYABLE = true;

    PatrolWaypoint() : platform::Component(false) {}
    PatrolWaypoint(const PatrolWaypoint& other) = default;

    float StopProbability = 0.5f;
    float StopDuration = 3.0f;
    float StopDurationVariation = 2.0f;
};
