#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/ui/Graphic.h"

namespace platform {

// A UI text, drawn with rich-text tags (<color=red>...</color>) in the label's colour and size. The text may be
// missing, which shows nothing, as the empty text does; the two are told apart for the code that sets them.
class Label : public Graphic {
public:
    static constexpr bool COPYABLE = true;
    enum class Alignment { Left, Center, Right };
    enum class FontStyle { Normal, Bold };

    // The text, or empty when missing.
    const std::string& text() const { return text_ ? *text_ : Empty(); }
    void text(std::string value) { text_ = std::move(value); }
    void text(std::nullopt_t) { text_.reset(); }
    bool hasText() const { return text_.has_value(); }

    float fontSize() const { return fontSize_; }
    void fontSize(float value) { fontSize_ = value; }
    Alignment alignment() const { return alignment_; }
    void alignment(Alignment value) { alignment_ = value; }
    bool richText() const { return richText_; }
    void richText(bool value) { richText_ = value; }
    // A text that shrinks to fit stays on one line: drawn at its size when that fits the rectangle, else at the
    // largest smaller size that does.
    bool shrinkToFit() const { return shrinkToFit_; }
    void shrinkToFit(bool value) { shrinkToFit_ = value; }
    // A change of style rebuilds the glyphs (a language change switches it there and back for that).
    FontStyle fontStyle() const { return fontStyle_; }
    void fontStyle(FontStyle value) {
        if (value != fontStyle_) ++glyphBuilds_;
        fontStyle_ = value;
    }
    // How often the glyphs were rebuilt by a style change.
    int glyphBuilds() const { return glyphBuilds_; }

private:
    static const std::string& Empty() {
        static const std::string empty;
        return empty;
    }

    std::optional<std::string> text_ = std::string();
    float fontSize_ = 36.0f;
    Alignment alignment_ = Alignment::Center;
    bool richText_ = true;
    bool shrinkToFit_ = false;
    FontStyle fontStyle_ = FontStyle::Normal;
    int glyphBuilds_ = 0;
};

}  // namespace platform
