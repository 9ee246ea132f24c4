#pragma once

namespace platform {
class CanvasGroup;
class GameObject;
}  // namespace platform

namespace UI {

// A screen drawn and touchable, or faded out and letting taps through, by its canvas group: how a mode that draws
// the whole screen itself puts the screens under it away.
class FadedScreen {
public:
    static void Show(platform::CanvasGroup& group, bool isOn);
    // The object's canvas group, added when it has none.
    static void Show(platform::GameObject& object, bool isOn);
};

}  // namespace UI
