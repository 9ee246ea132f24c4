#pragma once

namespace platform {
class Transform;
}

// The info HUD over a factory (level, level-up button, stats), as the factory view drives it.
class IHUDFactoryInfo {
public:
    virtual ~IHUDFactoryInfo() = default;
    virtual void Activate(platform::Transform* followTarget) = 0;
    virtual void Refresh() = 0;
    virtual void OnExit() = 0;
};
