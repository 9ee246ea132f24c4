#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/ColorBlock.h"
#include "platform/ui/UIEvent.h"

namespace platform {

class Graphic;

// A clickable UI element: its target graphic is tinted by the colour block's tint of the state it is in, and a
// click calls the click list. A click on a button that is not interactable, not enabled or not active does
// nothing.
class Button : public Component {
public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };
    // How the state shows: tinted by the colour block, or not at all (a scale animation of its own, say).
    enum class Transition { None, ColorTint };

    Button() : Component(false) {}

    bool interactable() const { return interactable_; }
    void interactable(bool value) { interactable_ = value; }
    const ColorBlock& colors() const { return colors_; }
    void colors(const ColorBlock& value) { colors_ = value; }
    Transition transition() const { return transition_; }
    void transition(Transition value) { transition_ = value; }
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void targetGraphic(Graphic* value);

    UIEvent& onClick() { return onClick_; }

    // The state the backend or a test puts it in (pointer over it, pressed, ...); Disabled while not interactable.
    State state() const { return interactable_ ? state_ : State::Disabled; }
    void state(State value) { state_ = value; }
    // The tint of the current state times the multiplier; white without a transition.
    Color CurrentTint() const;

    // A whole click (press and release over the button): calls the click list when the button takes clicks.
    // Answers whether it did.
    bool Click();

private:
    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    WeakRef<Graphic> targetGraphic_;
    UIEvent onClick_;
    State state_ = State::Normal;
};

}  // namespace platform
