/*
 * Works out a button's tint and passes clicks to its click list; the tint is only answered, not
 * written to the target graphic.
 */
#include "platform/ui/Button.h"

#include "platform/ui/Graphic.h"

namespace platform {

void Button::targetGraphic(Graphic* value) { targetGraphic_ = WeakRef<Graphic>(value); }

Color Button::CurrentTint() const {
    if (transition_ == Transition::None) return Color::white();
    Color tint = colors_.normalColor;
    switch (state()) {
        case State::Normal:
            tint = colors_.normalColor;
            break;
        case State::Highlighted:
            tint = colors_.highlightedColor;
            break;
        case State::Pressed:
            tint = colors_.pressedColor;
            break;
        case State::Selected:
            tint = colors_.selectedColor;
            break;
        case State::Disabled:
            tint = colors_.disabledColor;
            break;
    }
    return tint * colors_.colorMultiplier;
}

bool Button::Click() {
    // This looks at interactable_ and not at state(), so a Disabled state set by hand changes the
    // tint but does not stop clicks.
    if (!interactable_ || !isActiveAndEnabled()) return false;
    onClick_.Invoke(name().c_str());
    return true;
}

}  // namespace platform
