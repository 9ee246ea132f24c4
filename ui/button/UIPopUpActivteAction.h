#pragma once

#include "platform/engine/Component.h"
#include "platform/tween/Ease.h"

namespace UI {

// A panel pops in when it is shown: from a small scale up to its own.
class UIPopUpActivteAction : public platform::Component {
public:
    UIPopUpActivteAction() : Component(false) {}

    float curScale = 0.3f;
    float speed = 0.25f;
    platform::Ease actionType = platform::Ease::OutBack;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace UI
