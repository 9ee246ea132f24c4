/*
 * Localises the label's text when its key is set, on waking, on enabling and on a language change
 * while enabled.
 */
#include "ui/text/TMPTextLocal.h"

#include "ui/text/LanguageChannel.h"

namespace UI {

void TMPTextLocal::langId(std::string value) {
    _langId = std::move(value);
    ApplyLang();
}

void TMPTextLocal::ApplyLang() {
    if (_langId.empty()) return;
    text(Tessary::TessaryContext::Localize(userType, _langId));
}

void TMPTextLocal::Awake() {
    TMPText::Awake();
    langId(localizeKey);
    ApplyLang();
}

void TMPTextLocal::OnEnable() {
    TMPText::OnEnable();
    // Stands beside the base's listener: that one rebuilds the glyphs, this one changes the words.
    applyListener_ = LanguageChannel::Get().AddListener(ChangeLangEvent::OnChangeLang, [this] { ApplyLang(); });
    // A language change made while disabled was not heard, so the text is brought up to date here.
    ApplyLang();
}

void TMPTextLocal::OnDisable() {
    LanguageChannel::Get().RemoveListener(applyListener_);
    applyListener_ = 0;
    TMPText::OnDisable();
}

}  // namespace UI
