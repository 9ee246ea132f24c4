#pragma once

#include "platform/engine/Vector3.h"
#include "platform/engine/WeakRef.h"
#include "ui/tutorial/UITutorialModule.h"

class FocusObject;

namespace platform {
class RectTransform;
}

// The pointing finger: it follows the page's target, at the target's finger offset, in the late pass.
class UIFinger : public UITutorialModule {
public:
    void Play() override;
    void OnExit() override;

    void MoveToWorld(const platform::Vector3& worldPos);
    // To the main camera's screen point of a world point.
    void MoveWorld(const platform::Vector3& worldPos);

    platform::WeakRef<platform::RectTransform> rectFinger;
    platform::WeakRef<FocusObject> focusObject;

protected:
    void LateUpdate() override;

private:
    void Follow();
    // Set from Play until a target is found; the focus logs the missing target, the finger stays where it is.
    bool seeking_ = false;
};
