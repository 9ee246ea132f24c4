#pragma once

#include "platform/engine/Component.h"

namespace platform {

// Sizes its own rectangle to what the layout group on the same object needs, on the axes asked for. It fits when
// enabled and on a forced rebuild; the group then lays out again in the new size.
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, PreferredSize };

    ContentSizeFitter() : Component(false) {}

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayout();

protected:
    void OnEnable() override { SetLayout(); }
};

}  // namespace platform
