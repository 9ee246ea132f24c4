#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace platform {
class Animator;
class GameObject;
class Image;
class Slider;
}  // namespace platform

namespace UI {

class UIText;

// A manager's cards towards the next level: a bar, a count and an arrow once the level-up is paid in cards.
class UISlotManagerCountBar : public platform::Component {
public:
    static constexpr const char* play = "Play";

    UISlotManagerCountBar() : Component(false) {}

    void Refresh(const std::string& key);

    platform::WeakRef<platform::Slider> sliderCardCount;
    platform::WeakRef<platform::Image> imgSliderBar;
    platform::WeakRef<platform::GameObject> arrow;
    platform::WeakRef<UIText> txtCount;
    platform::WeakRef<platform::Animator> anim;
};

}  // namespace UI
