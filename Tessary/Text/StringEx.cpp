/*
 * Builds the short strings that screens show and the small path and key helpers around them. A
 * label goes one of two ways: a pattern fixed in the code is formatted directly, while one that is
 * looked up by key goes through ToLang and then FormatLabel, which turns a FormatError into a log
 * entry. The functions keep no state, so they can be called in any order.
 */
#include "Tessary/Text/StringEx.h"

#include <climits>
#include <cmath>

#include "Tessary/TessaryContext.h"
#include "Tessary/Text/StringFormat.h"
#include "platform/engine/Debug.h"

namespace {

// The localised labels are authored texts: one that is not a usable format is shown as it stands, with an error
// for whoever wrote it, rather than taking the screen down.
template <typename T>
std::string FormatLabel(std::string_view key, T value) {
    const std::string format = StringEx::ToLang(key);
    try {
        return Tessary::StringFormat::Format(format, value);
    } catch (const Tessary::FormatError& e) {
        // The broken label is passed as an argument, not as the pattern, so its braces are copied
        // and not parsed, and cannot raise a second FormatError here.
        platform::Debug::LogError(
            Tessary::StringFormat::Format("text {0} is not a usable format \"{1}\": {2}", key, format, e.what()));
        return format;
    }
}

}  // namespace

std::string StringEx::ToLv(int val) { return Tessary::StringFormat::Format("Lv.{0}", val); }

std::string StringEx::ToPlus(int val) { return FormatLabel("Lo_UI_Plus", val); }

std::string StringEx::ToMinus(int val) { return Tessary::StringFormat::Format("-{0}", val); }

std::string StringEx::ToX(int val) { return FormatLabel("Lo_UI_Multiple", val); }

std::string StringEx::ToX(float val) { return FormatLabel("Lo_UI_Multiple", val); }

std::string StringEx::ToPercent(float val) {
    // Both tests must come before the cast below: converting not-a-number to int is undefined, and
    // the upper bound keeps the product at 100 or less.
    if (val >= 1.0f || std::isnan(val)) {
        return "100%";
    }
    // Any started percent counts as a whole one: 0.501 gives 50.1 and shows "51%", and 0.995
    // already shows "100%".
    const float percent = std::ceil(val * 100.0f);
    // Far below zero the whole number saturates instead of overflowing.
    const int whole = percent <= static_cast<float>(INT_MIN) ? INT_MIN : static_cast<int>(percent);
    return Tessary::StringFormat::Format("{0}%", whole);
}

std::string StringEx::AddSlash(std::string_view path) {
    if (path.empty() || path.back() == '/') {
        return std::string(path);
    }
    return std::string(path) + "/";
}

std::string StringEx::RemoveSlash(std::string_view path) {
    // A lone "/" becomes the empty path, and AddSlash does not bring the slash back because it
    // leaves empty paths alone.
    if (!path.empty() && path.back() == '/') {
        path.remove_suffix(1);
    }
    return std::string(path);
}

// Counts by braces alone, without checking what they hold: "{0}/{1}" gives 2, and "{{0}}" gives 1
// although the formatter would write it as literal text.
int StringEx::GetParamCount(Tessary::NullableText val) {
    const std::string_view text = val.View();
    int count = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '{') {
            size_t j = i + 1;
            while (j < text.size() && text[j] != '}' && text[j] != '\n') ++j;
            if (j < text.size() && text[j] == '}') {
                ++count;
                i = j + 1;
                continue;
            }
        }
        // An opening brace with no partner on its line is stepped over by itself, so a later pair
        // still counts: "{a", a line break and "{b}" give 1.
        ++i;
    }
    return count;
}

std::string StringEx::ToLang(std::string_view id) {
    return Tessary::TessaryContext::Localize(Tessary::TessaryUser::User, id);
}
