#pragma once

#include "platform/engine/Component.h"

namespace UI {

// A test component: works out its viewport position every frame and shows nothing.
class UITestSideObject : public platform::Component {
protected:
    void Update() override;
};

}  // namespace UI
