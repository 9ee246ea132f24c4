/*
 * Builds the setters shared by all texts on the virtual methods that the kinds supply, chiefly
 * text() and rt(). The setters write through text(), some add the StickOut punch, and they return
 * `this` for chaining.
 */
#include "ui/text/UIText.h"

#include "Tessary/Text/StringEx.h"
#include "platform/tween/TweenRegistry.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/RectTransform.h"

namespace UI {

UIText* UIText::SetText(const std::string& str) {
    text(str);
    return this;
}

UIText* UIText::SetText(const std::string& str, Option opt) {
    switch (opt) {
        case Option::None:
            text(str);
            return this;
        case Option::PlayAniOnChanged:
            // An unchanged text returns before both the write and the pop; a changed one falls
            // through and gets both.
            if (text() == str) return this;
            [[fallthrough]];
        case Option::PlayAni:
            SetText(str);
            return StickOut();
    }
    return this;
}

UIText* UIText::SetVal(int64_t val) { return SetText(std::to_string(val)); }

UIText* UIText::SetVal(int64_t val, Option opt) { return SetText(std::to_string(val), opt); }

UIText* UIText::SetTextVar(const std::string& str, bool dontPlayAni) {
    return SetText(str, dontPlayAni ? Option::None : Option::PlayAniOnChanged);
}

UIText* UIText::StickOut(const std::string& str, bool playIfChanged) {
    if (!playIfChanged || text() != str) {
        SetText(str);
        StickOut();
    }
    return this;
}

UIText* UIText::StickOut() {
    platform::RectTransform* rect = rt();
    if (rect == nullptr) return this;
    // The `true` jumps a running punch to its end, which restores the scale; stopped midway, it
    // would leave the new punch to start from a stretched one.
    platform::TweenRegistry::Kill(rect, true);
    platform::TweenShortcuts::PunchScale(rect, platform::Vector3(0.3f, 0.3f, 0.0f), 0.2f, 5, 0.4f);
    return this;
}

std::string UIText::ToLv(int64_t lv) { return "Lv." + std::to_string(lv); }

std::string UIText::ToFrac(int64_t a, int64_t b) { return std::to_string(a) + " / " + std::to_string(b); }

std::string UIText::ToComma(int64_t num) {
    const std::string digits = std::to_string(num < 0 ? -num : num);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before a digit when the digits left, itself included, are a multiple of
        // three: 1234567 gets one at i = 1 (6 left) and i = 4 (3 left), giving 1,234,567. `i > 0`
        // keeps 123456 from starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return num < 0 ? "-" + out : out;
}

std::string UIText::GetUnit(const std::string& unitLangId) {
    return unitLangId.empty() ? std::string() : StringEx::ToLang(unitLangId);
}

void UIText::OnDisable() {
    if (platform::RectTransform* rect = rt()) platform::TweenRegistry::Kill(rect, true);
}

}  // namespace UI
