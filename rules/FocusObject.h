#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/WeakRef.h"
#include "rules/FocusLocateType.h"
#include "kinds/FocusObjectType.h"

namespace platform {
class Button;
class RectTransform;
class Transform;
}  // namespace platform

// A thing tutorials and reward effects point at. It joins FocusObjectManager under its kind when it is created
// and leaves when it is destroyed; the owning element narrows the kind with its own key (target).
class FocusObject : public platform::Component {
public:
    // The frame's margin around a UI rectangle.
    static constexpr float UI_RECT_MARGIN = 40.0f;

    // What the scene or template sets before the object is created.
    struct Settings {
        FocusObjectType type = FocusObjectType::None;
        platform::Vector2 focusRectSize{200.0f, 200.0f};
        platform::Vector3 offset;
        platform::Vector3 fingerOffset;
        FocusLocateType locateType = FocusLocateType::UI;
        platform::Vector2 rectBonusSize;
        bool useRectSizeFromUI = false;
    };

    FocusObject() : FocusObject(Settings{}) {}
    explicit FocusObject(const Settings& settings);

    // The frame size the focus module draws.
    platform::Vector2 GetSize() const;
    void SetTarget(const std::string& targetId) { target = targetId; }

    FocusObjectType type = FocusObjectType::None;
    platform::Vector2 focusRectSize{200.0f, 200.0f};
    platform::Vector3 offset;
    platform::Vector3 fingerOffset;
    FocusLocateType locateType = FocusLocateType::UI;
    platform::Vector2 rectBonusSize;
    std::string target;
    // 128 random bits as text, made on creation.
    std::string GUID;
    platform::WeakRef<platform::RectTransform> rt;
    platform::WeakRef<platform::Button> btn;
    platform::WeakRef<platform::Transform> tr;
    bool useRectSizeFromUI = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Vector2 UIRectSize() const;
};
