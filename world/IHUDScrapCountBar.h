#pragma once

namespace platform {
class Transform;
}

// The scrap counter over the produce factory: scrap held over scrap needed per product.
class IHUDScrapCountBar {
public:
    virtual ~IHUDScrapCountBar() = default;
    virtual void Follow(platform::Transform* target) = 0;
    virtual void UpdateBar(int cur, int req) = 0;
    virtual void OnExit() = 0;
};
