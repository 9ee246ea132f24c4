#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/WeakRef.h"

namespace platform {
class RectTransform;
}

// Lays one line of a chapter between the two points it joins: as long as their distance, turned along them.
class UIWorldMapDrawer : public platform::Component {
public:
    float width = 15.0f;
    platform::WeakRef<platform::RectTransform> rt;
    platform::WeakRef<platform::RectTransform> pt1;
    platform::WeakRef<platform::RectTransform> pt2;

    void SetPoints(platform::RectTransform* start, platform::RectTransform* end);
    void DrawLine();
    static float GetAngle(platform::Vector2 start, platform::Vector2 end);
};
