#pragma once

#include "platform/ui/LayoutGroup.h"

namespace platform {

// Children in a row, left to right, `spacing` apart, each at its own size, their tops at the top padding.
class HorizontalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;

    Vector2 preferredSize() const override;

protected:
    void Arrange() override;
};

}  // namespace platform
