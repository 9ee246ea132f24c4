#pragma once

#include "ui/widget/UIRectComponent.h"

namespace UI {

// A town cloud drifting back and forth for ever while it is shown, each starting after a delay of its own.
class UITownCloud : public UIRectComponent {
public:
    UITownCloud() : UIRectComponent(false) {}

    float duration = 1.0f;
    float moveX = 0.0f;
    float randomDelay = 0.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace UI
