#pragma once

#include "platform/engine/Vector3.h"

// The world camera as the mini-game and the tutorial reach it. The factory-world layer's CameraManager implements it.
class ICameraManager {
public:
    virtual ~ICameraManager() = default;
    // Moves the camera's tracking target to the height of the position.
    virtual void MoveToTarget(const platform::Vector3& position) = 0;
    // A counted block of the player's dragging: each true needs its false. A camera the player cannot drag
    // ignores it.
    virtual void BlockDrag(bool block) { (void)block; }
    // Whether the point lies inside the main camera's view. A camera that cannot tell says no.
    virtual bool IsVisibleTarget(const platform::Vector3& position) const {
        (void)position;
        return false;
    }
};
