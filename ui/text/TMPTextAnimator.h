#pragma once

#include <functional>
#include <string>

#include "platform/engine/WeakRef.h"
#include "ui/text/TMPText.h"

namespace platform {
class TextTypewriter;
}

namespace UI {

// A label typed letter by letter by the typewriter on its object. Its text is the typewriter's: set, it waits
// hidden to be typed.
class TMPTextAnimator : public TMPText {
public:
    platform::WeakRef<platform::TextTypewriter> player;

    std::string text() const override;
    void text(std::string value) override;
    using TMPText::SetText;
    void SetText(const std::string& msg, bool isHide);
    void StartTypeWriter(float speed);
    void SkipTypeWriter();
    void HideMsg();
    void ShowMsg();
    void SetSpeed(float speed);
    void SetEventOnCompleteTextShow(std::function<void()> onShowed);
    // An empty action keeps the listener there is.
    void SetEventOnCharVisible(std::function<void(char32_t)> onVisible);
    bool IsPlaying() const;
    // Takes, or adds, the typewriter of its own object.
    void _Setting();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace UI
