#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace platform {
class Camera;
}

namespace Tessary::Window {

// Holds the UI camera for the window layer: the camera of the object that carries this component.
class UIWorldCamera : public platform::Component {
public:
    UIWorldCamera() : platform::Component(false) {}

    static platform::Camera* cam();
    static void cam(platform::Camera* camera);

protected:
    void Awake() override;
};

}  // namespace Tessary::Window
