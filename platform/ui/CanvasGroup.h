#pragma once

#include <algorithm>

#include "platform/engine/Component.h"

namespace platform {

class GameObject;

// Settings for a whole branch of the UI: its opacity (multiplied into every graphic below), whether its buttons
// take clicks, and whether its graphics catch the pointer at all. Nested groups multiply and combine.
class CanvasGroup : public Component {
public:
    static constexpr bool COPYABLE = true;

    CanvasGroup() : Component(false) {}
    CanvasGroup(const CanvasGroup&) = default;

    float alpha() const { return alpha_; }
    void alpha(float value) { alpha_ = std::clamp(value, 0.0f, 1.0f); }
    bool interactable() const { return interactable_; }
    void interactable(bool value) { interactable_ = value; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void blocksRaycasts(bool value) { blocksRaycasts_ = value; }

    // Over the object and its parents, by the enabled groups there.
    static float AlphaOf(const GameObject& object);
    static bool InteractableAt(const GameObject& object);
    static bool BlocksRaycastsAt(const GameObject& object);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace platform
