#pragma once

namespace platform {
class Transform;
}

// The buy button over the next floor to buy, as the floor's view drives it.
class IHUDBuyFactoryButton {
public:
    virtual ~IHUDBuyFactoryButton() = default;
    virtual void Activate(platform::Transform* followTarget) = 0;
    virtual void OnExit() = 0;
};
