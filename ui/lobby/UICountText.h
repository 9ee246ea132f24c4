#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace platform {
class Animator;
}
namespace UI {
class UIText;
}

// One number of the mini-game's countdown. Its appearing animation ends by calling CompleteTextCount (bound in
// the layout), which moves the countdown on.
class UICountText : public platform::Component {
public:
    static constexpr const char* APPEAR = "Appear";

    UI::UIText* txt = nullptr;
    platform::WeakRef<platform::Animator> anim;

    // Shows the text and plays its appearing animation from the start.
    void Show(const std::string& text);
    void Hide();
    void CompleteTextCount();
};
