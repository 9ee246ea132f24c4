#pragma once

#include "platform/ui/LayoutGroup.h"

namespace platform {

// Children in a column, top to bottom, `spacing` apart, each at its own size, their left edges at the left padding.
class VerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;

    Vector2 preferredSize() const override;

protected:
    void Arrange() override;
};

}  // namespace platform
