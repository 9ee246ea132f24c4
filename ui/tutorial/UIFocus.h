#pragma once

#include <string>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/WeakRef.h"
#include "platform/tween/Tween.h"
#include "ui/tutorial/UITutorialModule.h"

class FocusObject;

namespace platform {
class Button;
class Image;
class RectTransform;
}  // namespace platform

enum class FocusAnimationKind { None = 0, Zoom = 1 };

// The spotlight: a frame that zooms onto the page's target and a tap area over it that acts as the target's
// button. Both follow the target in the late pass.
class UIFocus : public UITutorialModule {
public:
    static constexpr float SPOT_START_SCALE = 10.0f;
    static constexpr float SPOT_MARGIN = 5.0f;
    static constexpr float ZOOM_SEC = 0.25f;
    static constexpr const char* CLICK_SOUND = "Sound_Sfx_Button_Common";

    void OnEnter(const std::string& key) override;
    void Play() override;
    void OnExit() override;

    // The tap area's handler.
    void OnClickButton();
    void MoveToWorld(const platform::Vector3& worldPos);
    void _Focus(platform::Vector2 size, FocusAnimationKind kind);
    void OnCompleteFocus();

    platform::WeakRef<platform::RectTransform> rectSpot;
    platform::WeakRef<platform::RectTransform> rectButton;
    platform::WeakRef<platform::Image> imgSpot;
    platform::WeakRef<platform::Image> imgButton;
    // The target's button, clicked through the tap area; none for a target without one.
    platform::WeakRef<platform::Button> onEvent;
    platform::WeakRef<FocusObject> focusObject;

protected:
    void LateUpdate() override;

private:
    void FocusOn(FocusObject& target);
    void Follow();
    // Set from Play until a target is found.
    bool seeking_ = false;
    platform::Tweener zoom_;
};
