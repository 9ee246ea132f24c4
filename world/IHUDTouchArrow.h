#pragma once

namespace platform {
class Transform;
}

// The arrow that asks for a tap; it only hangs where it is put.
class IHUDTouchArrow {
public:
    virtual ~IHUDTouchArrow() = default;
    virtual void Activate(platform::Transform* holder) = 0;
    virtual void OnExit() = 0;
};
