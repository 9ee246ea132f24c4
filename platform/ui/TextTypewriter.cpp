/*
 * Reveals a text in a label character by character at a rate set by speed. ShowText stores the
 * text and its visible length, StartShowingText begins from nothing, and Update or SkipTypewriter
 * advances through Show until Finish tells the listeners. Show calls the character listeners only
 * while typing and only when the visible count grows.
 */
#include "platform/ui/TextTypewriter.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextReveal.h"

namespace platform {

void TextTypewriter::Awake() {
    if (!label && gameObject() != nullptr) label = gameObject()->GetComponent<Label>();
}

Label* TextTypewriter::Target() { return label.get(); }

void TextTypewriter::ShowText(std::string text, bool hidden) {
    text_ = std::move(text);
    typing_ = false;
    progress_ = 0.0f;
    Label* target = Target();
    // Without a label the text is treated as rich, the same choice Show makes, so count and cut
    // agree.
    total_ = TextReveal::VisibleCount(text_, target == nullptr || target->richText());
    Show(hidden ? 0 : total_);
}

void TextTypewriter::StartShowingText() {
    progress_ = 0.0f;
    Show(0);
    typing_ = total_ > 0;
    // A text with no visible characters finishes at once, and its listeners still run.
    if (!typing_) Finish();
}

void TextTypewriter::SkipTypewriter() {
    if (!typing_) return;
    while (visible_ < total_) Show(visible_ + 1);
    Finish();
}

bool TextTypewriter::IsShowing() const { return typing_; }

void TextTypewriter::Update() {
    if (!typing_) return;
    progress_ += Time::deltaTime() * speed_ * CHARS_PER_SECOND;
    // A slow frame can show several characters: progress 2.5 reveals two and keeps 0.5. Typing is
    // checked again each round because a listener may skip or replace the text.
    while (typing_ && progress_ >= 1.0f && visible_ < total_) {
        progress_ -= 1.0f;
        Show(visible_ + 1);
    }
    if (typing_ && visible_ >= total_) Finish();
}

void TextTypewriter::Show(size_t visible) {
    Label* target = Target();
    const bool rich = target == nullptr || target->richText();
    const bool revealed = visible > visible_;
    visible_ = visible;
    if (target != nullptr) target->text(TextReveal::Prefix(text_, visible, rich));
    if (!revealed || !typing_) return;
    const char32_t c = TextReveal::VisibleAt(text_, visible - 1, rich);
    // Iterating over a copy lets a listener change the list while it is being called.
    const std::vector<CharListener> snapshot = charVisible_;
    for (const CharListener& listener : snapshot) listener(c);
}

void TextTypewriter::Finish() {
    // Cleared first, so a listener can start the next text without having it switched off here.
    typing_ = false;
    const std::vector<ShownListener> snapshot = shown_;
    for (const ShownListener& listener : snapshot) listener();
}

}  // namespace platform
