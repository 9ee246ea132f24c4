#include "ui/text/TextFader.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/TweenRegistry.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Label.h"

namespace UI {

void TextFader::Awake() {
    if (!text && gameObject() != nullptr) text = gameObject()->GetComponent<platform::Label>();
}

// Tweens are ended before the alpha is set: a pulse jumped to its end would otherwise leave it there.
void TextFader::Rest() {
    platform::Label* label = text.get();
    if (label == nullptr) return;
    platform::TweenRegistry::Kill(label, true);
    platform::Color c = label->color();
    c.a = startValue;
    label->color(c);
}

void TextFader::OnEnable() {
    Rest();
    if (platform::Label* label = text.get())
        platform::TweenShortcuts::Fade(label, endValue, fadeTime)
            .SetEase(ease)
            .SetLoops(-1, platform::LoopType::Yoyo)
            .SetDelay(startDelay);
}

void TextFader::OnDisable() { Rest(); }

}  // namespace UI
