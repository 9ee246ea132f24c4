#pragma once

#include <string>

#include "platform/engine/Vector3.h"

namespace platform {
class Transform;
}

// What the new-product sequence needs of the screens and the cameras: whether the moment suits it, the screen
// lock, the product-follow camera (which switches the main cameras off while it is on) and the popup that reveals
// the product.
class IProductFindHost {
public:
    static constexpr int FACTORY_TAB = 2;

    virtual ~IProductFindHost() = default;
    virtual bool IsTutorialPlaying() const = 0;
    virtual bool IsPopupOpen() const = 0;
    virtual int GetCurBottomTab() const = 0;
    virtual void LockScreen(bool isLock) = 0;
    virtual void ToggleProductFollowCam(bool isOn, platform::Transform* target) = 0;
    virtual void FocusProductFollowCam(float value) = 0;
    virtual void MoveCamera(const platform::Vector3& position) = 0;
    virtual void OpenNewProduct(const std::string& productKey) = 0;
};
