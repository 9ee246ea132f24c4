#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Tessary/Text/StringFormat.h"
#include "platform/engine/Component.h"
#include "platform/render/Color.h"
#include "platform/tween/Tween.h"

namespace platform {
class RectTransform;
}

namespace UI {

// How a text reveal scrambles the letters not shown yet; the game reveals them plainly.
enum class ScrambleMode { None, All, Uppercase, Lowercase, Numerals, Custom };

// Every text of the game's screens: the chaining setters that code uses, and the pop many counters play when
// their value changes. The kinds say where the text is drawn.
class UIText : public platform::Component {
public:
    enum class Option { None = 0, PlayAni = 1, PlayAniOnChanged = 2 };

    bool ignoreAppsetting = false;

    virtual platform::RectTransform* rt() const = 0;
    virtual std::string text() const = 0;
    virtual void text(std::string value) = 0;
    virtual std::string langId() const = 0;
    virtual void langId(std::string value) = 0;
    virtual platform::Color color() const = 0;
    virtual void color(const platform::Color& value) = 0;
    virtual float alpha() const = 0;
    virtual void alpha(float value) = 0;
    virtual void SetActive(bool isOn) = 0;
    virtual void SetEnable(bool isOn) = 0;
    virtual platform::Tweener Fade(float endValue, float duration) = 0;
    virtual platform::Tweener DOText(std::string endValue, float duration, bool richTextEnabled = true,
                                     ScrambleMode scrambleMode = ScrambleMode::None,
                                     std::string scrambleChars = {}) = 0;
    virtual UIText* SetText(const std::string& str);

    UIText* SetText(const std::string& str, Option opt);
    template <class... Args>
    UIText* SetFormat(std::string_view format, const Args&... args) {
        text(Tessary::StringFormat::Format(format, args...));
        return this;
    }
    UIText* SetVal(int64_t val);
    UIText* SetVal(int64_t val, Option opt);
    UIText* SetTextVar(const std::string& str, bool dontPlayAni);
    UIText* StickOut(const std::string& str, bool playIfChanged);
    // A short punch of the rectangle's scale; one still running is completed first, so pops never stack.
    UIText* StickOut();

    static std::string ToLv(int64_t lv);
    static std::string ToFrac(int64_t a, int64_t b);
    static std::string ToComma(int64_t num);
    static std::string GetUnit(const std::string& unitLangId);

protected:
    UIText() = default;
    // Tweens still running on the rectangle jump to their end.
    void OnDisable() override;
};

}  // namespace UI
