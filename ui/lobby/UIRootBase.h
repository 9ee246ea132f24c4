#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace platform {
class Transform;
}

// The UI root of one scene: the parents under which its canvases, toasts, popups and popovers are placed.
class UIRootBase : public platform::Component {
public:
    UIRootBase() : Component(false) {}

    platform::WeakRef<platform::Transform> UICanvasRoot;
    platform::WeakRef<platform::Transform> UIToastRoot;
    platform::WeakRef<platform::Transform> UIPopupRoot;
    platform::WeakRef<platform::Transform> UIPopoverRoot;
};
