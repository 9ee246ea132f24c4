/*
 * Limits touches with a gate that Touch closes and Update opens again at the end of each time
 * window. The two share isPossibleTouch and curTouchCount, and Awake fixes the window's length
 * beforehand.
 */
#include "devtools/TouchTest.h"

#include <fmt/format.h>

#include "devtools/TouchTestText.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"

void TouchTest::Awake() {
    // B mode shortens the window in place: 1.0 s with 20 touches becomes 0.05 s. touchMaxCount
    // must not be zero.
    if (!AType) limitTime /= static_cast<float>(touchMaxCount);
}

void TouchTest::Update() {
    curTime += platform::Time::deltaTime();
    if (curTime >= limitTime) {
        isPossibleTouch = true;
        curTime = 0.0f;
        curTouchCount = 0;
    }
    if (platform::Label* text = touchCount.get()) text->text(fmt::format("TouchCount : {0}", curTouchCount));
}

bool TouchTest::Touch() {
    if (!isPossibleTouch) return false;
    platform::GameObject* marker = platform::GameObject::CreateWith<platform::RectTransform>("TouchTestText", holder.get());
    const platform::Vector3 at = platform::Input::mousePosition();
    // Placed before TouchTestText is added, since that component takes its starting point from
    // this position.
    static_cast<platform::RectTransform*>(marker->transform())->anchoredPosition({at.x, at.y});
    (void)marker->AddComponent<TouchTestText>();
    if (AType) {
        // The touch that reaches the limit is still accepted; with a limit of 20, the 21st in the
        // window is refused.
        if (++curTouchCount >= touchMaxCount) isPossibleTouch = false;
    } else {
        ++curTouchCount;
        isPossibleTouch = false;
    }
    return true;
}
