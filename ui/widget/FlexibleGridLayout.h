#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace platform {
class GridLayoutGroup;
class RectTransform;
}  // namespace platform

namespace UI {

// Sizes a grid from its rectangle when its template is built: the column count and the cells follow from the
// rectangle's proportions and the number of children. A grid without children is left as it is.
class FlexibleGridLayout : public platform::Component {
public:
    FlexibleGridLayout() : Component(false) {}

    platform::WeakRef<platform::RectTransform> rt;
    platform::WeakRef<platform::GridLayoutGroup> layout;

    void Bind();
    void ReSize();

protected:
    void Awake() override { ReSize(); }
};

}  // namespace UI
