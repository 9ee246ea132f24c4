#pragma once

#include "platform/engine/WeakRef.h"
#include "ui/text/UIText.h"

namespace platform {
class Label;
}

namespace UI {

// A text drawn by a rich-text label. While enabled it rebuilds its glyphs when the language changes, so the
// new language's font is used.
class TMPText : public UIText {
public:
    // The label drawn; its own object's when not set.
    platform::WeakRef<platform::Label> textUI;
    bool ignoreTessaryTheme = false;

    platform::RectTransform* rt() const override;
    std::string text() const override;
    void text(std::string value) override;
    std::string langId() const override { return {}; }
    void langId(std::string) override {}
    platform::Color color() const override;
    void color(const platform::Color& value) override;
    float alpha() const override;
    void alpha(float value) override;
    void SetActive(bool isOn) override;
    void SetEnable(bool isOn) override;
    platform::Tweener Fade(float endValue, float duration) override;
    platform::Tweener DOText(std::string endValue, float duration, bool richTextEnabled = true,
                             ScrambleMode scrambleMode = ScrambleMode::None, std::string scrambleChars = {}) override;
    using UIText::SetText;

    void OnChangeLang();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Label* BoundLabel();

    uint64_t langListener_ = 0;
};

}  // namespace UI
