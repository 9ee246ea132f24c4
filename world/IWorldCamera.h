#pragma once

// What the factory column asks of the world camera.
class IWorldCamera {
public:
    virtual ~IWorldCamera() = default;
    // The lower scroll limit follows the column's new length.
    virtual void RefreshBottomBoundary() = 0;
};
