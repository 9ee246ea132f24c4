#include "Tessary/UI/TouchCameraControl.h"

#include <algorithm>

#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

void TouchCameraControl::Update() {
    if (!rect) return;
    const float dt = platform::Time::unscaledDeltaTime();
    const int touches = platform::Input::touchCount();
    if (touches == 1) {
        const platform::Touch touch = platform::Input::GetTouch(0);
        if (touch.phase != platform::TouchPhase::Moved) return;
        const platform::Vector3 at = rect->localPosition();
        const platform::Vector3 goal(std::clamp(at.x + touch.deltaPosition.x * 3.0f, -1050.0f, 900.0f),
                                     std::clamp(at.y + touch.deltaPosition.y * 3.0f, -1400.0f, 1900.0f), 0.0f);
        rect->localPosition(platform::Vector3::Lerp(at, goal, std::clamp(dt * 15.0f, 0.0f, 1.0f)));
    } else if (touches == 2) {
        const platform::Touch a = platform::Input::GetTouch(0);
        const platform::Touch b = platform::Input::GetTouch(1);
        const float before = ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).magnitude();
        const float now = (a.position - b.position).magnitude();
        const float scale = rect->localScale().x;
        const float goal = std::clamp(scale - (before - now) * dt, scaleMin, scaleMax);
        const float next = scale + (goal - scale) * std::clamp(dt * scaleSpeed, 0.0f, 1.0f);
        rect->localScale(platform::Vector3(next, next, next));
    }
}
