#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace platform {
class RectTransform;
}

namespace UI {

// A UI component that keeps its own rectangle once it has looked it up.
class UIRectComponent : public platform::Component {
public:
    platform::RectTransform* rt();

protected:
    UIRectComponent() = default;
    explicit UIRectComponent(bool receivesFrameCalls) : Component(receivesFrameCalls) {}

private:
    platform::WeakRef<platform::RectTransform> _rt;
};

}  // namespace UI
