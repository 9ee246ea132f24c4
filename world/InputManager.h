#pragma once

#include <vector>

#include "core/SingletonMonoD.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/WeakRef.h"
#include "platform/physics2d/RaycastHit2D.h"

namespace platform {
class Camera;
}
class IClickable;

// Turns the player's taps on world objects into calls on their IClickable components: a press gives the object
// under it OnTouchEnter, the release gives it OnClick when it lands on that same object. Presses and releases
// over the UI are the UI's. Found in the scene, never made by code.
class InputManager : public SingletonMonoD<InputManager> {
public:
    int layers = -1;  // the layers of the tappable colliders
    platform::WeakRef<platform::Camera> mainCam;

    // Whether the pointer's current screen position is over a UI element.
    bool IsOverInUI() const;
    bool IsPointerOverUIObject(platform::Vector2 touchPos) const;
    // The pointer on mainCam's near clip plane, in world space (zero without a camera).
    platform::Vector3 GetMouseClickPos() const;
    platform::Vector3 GetCursorPos() const;

    // The pressed object waiting for its release; null when none.
    IClickable* onEnterObject() const;

protected:
    void Update() override;

private:
    void HandlePress();
    void HandleRelease();
    void Cast(std::vector<platform::RaycastHit2D>& hits) const;

    platform::WeakRef<platform::Component> _onEnterObject;  // the component that is the pressed IClickable
    std::vector<platform::RaycastHit2D> hits_;              // kept, so a warm frame allocates nothing
};
