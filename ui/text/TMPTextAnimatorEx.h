#pragma once

#include <functional>
#include <string>

namespace UI {

class UIText;

// Typewriter operations on any text; a text that is not a typewriter label logs the fault and stays as it is.
struct TMPTextAnimatorEx {
    static void PlayTypeWriter(UIText* uiText, const std::string& msg, std::function<void()> onComplete,
                               std::function<void(char32_t)> onCharVisible, float speed);
    static void PlayTypeWriter(UIText* uiText, std::function<void()> onComplete,
                               std::function<void(char32_t)> onCharVisible, float speed);
    static void SkipTypeWriter(UIText* uiText);
    static void SetSpeedTypeWriter(UIText* uiText, float speed);
    static void SetText(UIText* uiText, const std::string& msg, bool isHide);
    static bool IsTypeWriting(UIText* uiText);
};

}  // namespace UI
