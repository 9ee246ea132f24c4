#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

// Builds one chapter's layout when the map is authored: a point at every spot, then a line between each pair of
// consecutive points.
class UIChapterDrawer : public platform::Component {
public:
    using Template = void (*)(platform::GameObject& root);

    platform::WeakRef<platform::Transform> pointHolder;
    platform::WeakRef<platform::Transform> lineHolder;
    platform::WeakRef<platform::Transform> spotHolder;
    Template pfPoint = nullptr;
    Template pfLine = nullptr;

    void Draw();
    void DrawPoint();
    void DrawLine();
    void ClearPoint();
    void ClearLine();
};
