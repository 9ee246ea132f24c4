/*
 * Implements the text interface on a label held by weak reference. Setters of text, colour and
 * alpha go through BoundLabel, which looks for a label on the own object when none is set; the
 * getters, the tweens and the active and enabled switches use only a label already bound. Without
 * one the getters give an empty text and white. Enabling adds a language listener that captures
 * `this`, and disabling must remove it.
 */
#include "ui/text/TMPText.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/text/LanguageChannel.h"

namespace UI {

void TMPText::Awake() { (void)BoundLabel(); }

// Screens are built inside inactive templates, where nothing has woken yet: what they set on the text before it
// wakes (a colour, a first line) must reach the label all the same.
platform::Label* TMPText::BoundLabel() {
    if (!textUI && gameObject() != nullptr) textUI = gameObject()->GetComponent<platform::Label>();
    return textUI.get();
}

platform::RectTransform* TMPText::rt() const {
    platform::Label* label = textUI.get();
    // Also null when the label's transform is not a RectTransform; StickOut then does nothing.
    return label != nullptr ? dynamic_cast<platform::RectTransform*>(label->transform()) : nullptr;
}

std::string TMPText::text() const { return textUI ? textUI->text() : std::string(); }

void TMPText::text(std::string value) {
    if (platform::Label* label = BoundLabel()) label->text(std::move(value));
}

platform::Color TMPText::color() const { return textUI ? textUI->color() : platform::Color::white(); }

void TMPText::color(const platform::Color& value) {
    if (platform::Label* label = BoundLabel()) label->color(value);
}

float TMPText::alpha() const { return color().a; }

void TMPText::alpha(float value) {
    platform::Label* label = BoundLabel();
    if (label == nullptr) return;
    // Starts from the label's present colour, so a tint set earlier survives the change of alpha.
    platform::Color c = label->color();
    c.a = value;
    label->color(c);
}

void TMPText::SetActive(bool isOn) {
    if (textUI && textUI->gameObject() != nullptr) textUI->gameObject()->SetActive(isOn);
}

void TMPText::SetEnable(bool isOn) {
    if (textUI) textUI->enabled(isOn);
}

platform::Tweener TMPText::Fade(float endValue, float duration) {
    return platform::TweenShortcuts::Fade(textUI.get(), endValue, duration);
}

platform::Tweener TMPText::DOText(std::string endValue, float duration, bool richTextEnabled, ScrambleMode scrambleMode,
                                  std::string scrambleChars) {
    (void)scrambleChars;
    if (scrambleMode != ScrambleMode::None) {
        // Shared by all texts, so the warning is logged once per run and not once per text.
        static bool told = false;
        if (!told) platform::Debug::LogWarning("text reveal: scrambling is not drawn; the letters show plainly");
        told = true;
    }
    return platform::TweenShortcuts::Text(textUI.get(), std::move(endValue), duration, richTextEnabled);
}

void TMPText::OnChangeLang() {
    if (!textUI) return;
    // Two style changes in a row make the label rebuild its glyphs; it is left in the Normal
    // style.
    textUI->fontStyle(platform::Label::FontStyle::Bold);
    textUI->fontStyle(platform::Label::FontStyle::Normal);
}

void TMPText::OnEnable() {
    langListener_ = LanguageChannel::Get().AddListener(ChangeLangEvent::OnChangeLang, [this] { OnChangeLang(); });
}

void TMPText::OnDisable() {
    LanguageChannel::Get().RemoveListener(langListener_);
    langListener_ = 0;
    // The base ends the tweens on the rectangle, so a pop cut off by disabling does not leave the
    // text stretched.
    UIText::OnDisable();
}

}  // namespace UI
