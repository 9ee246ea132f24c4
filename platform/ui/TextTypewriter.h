#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace platform {

class Label;

// Types a label's text letter by letter on game time (a time scale of 0 stops it): at speed 1, 20 characters a
// second; rich-text tags take no time. Listeners hear when the whole text shows and each character as it shows.
class TextTypewriter : public Component {
public:
    static constexpr float CHARS_PER_SECOND = 20.0f;

    using ShownListener = std::function<void()>;
    using CharListener = std::function<void(char32_t)>;

    // The label typed into; its own object's when not set.
    WeakRef<Label> label;

    const std::string& text() const { return text_; }
    // The text, hidden (ready to be typed) or shown whole.
    void ShowText(std::string text, bool hidden);
    float speed() const { return speed_; }
    void speed(float value) { speed_ = value; }
    // Types from the first letter.
    void StartShowingText();
    // Shows the rest at once.
    void SkipTypewriter();
    // True while letters remain to be shown.
    bool IsShowing() const;

    void AddTextShownListener(ShownListener listener) { shown_.push_back(std::move(listener)); }
    void RemoveTextShownListeners() { shown_.clear(); }
    void AddCharVisibleListener(CharListener listener) { charVisible_.push_back(std::move(listener)); }
    void RemoveCharVisibleListeners() { charVisible_.clear(); }
    size_t textShownListenerCount() const { return shown_.size(); }

protected:
    void Awake() override;
    void Update() override;

private:
    Label* Target();
    void Show(size_t visible);
    void Finish();

    std::string text_;
    float speed_ = 1.0f;
    size_t visible_ = 0;
    size_t total_ = 0;
    float progress_ = 0.0f;  // characters owed by the time passed, fractional
    bool typing_ = false;
    std::vector<ShownListener> shown_;
    std::vector<CharListener> charVisible_;
};

}  // namespace platform
