/*
 * Supplies the letters and limits that the number texts are built with. Current hands out the
 * loaded asset or, without one, a built-in default object, and a flag shared between calls keeps
 * the warning from repeating. FromJson overlays the members with the authored fields and takes new
 * letters only once they decode to a non-empty text.
 */
#include "Tessary/BigNum/BigNumSetting.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Tessary/BigNum/BigNum.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Utf8.h"

namespace Tessary {
namespace {

// Decodes UTF-8 into 16-bit characters; false when the text is not UTF-8 or leaves the 16-bit range.
bool DecodeLetters(std::string_view text, std::u16string& letters) {
    letters.clear();
    std::u32string codes;
    if (!platform::Utf8::Decode(text, codes)) return false;
    for (const char32_t code : codes) {
        // A code above 0xFFFF would need two 16-bit characters, and positions in words would no
        // longer match single letters.
        if (code > 0xFFFF) return false;
        letters.push_back(static_cast<char16_t>(code));
    }
    return true;
}

bool reportedMissing = false;

}  // namespace

int BigNumSetting::GetIndex(char16_t chararcter) const {
    // The first match wins and case matters: with the default letters 'c' gives 2 and 'C' gives
    // -1.
    const auto found = words.find(chararcter);
    return found == std::u16string::npos ? -1 : static_cast<int>(found);
}

const BigNumSetting& BigNumSetting::Current() {
    if (const BigNumSetting* asset = Instance()) {
        // Clearing the flag lets a later loss of the asset be reported again.
        reportedMissing = false;
        return *asset;
    }
    static const BigNumSetting defaults;
    if (!reportedMissing) {
        reportedMissing = true;
        platform::Debug::LogWarning(
            fmt::format("{} no usable {} asset in the data folder; the texts use the default letters and limits",
                        BigNum::LOG_PREFIX, BIGNUM_SETTING));
    }
    return defaults;
}

void BigNumSetting::FromJson(const nlohmann::ordered_json& json) {
    limitFullStringDigit = json.value("limitFullStringDigit", limitFullStringDigit);
    defaultDecimalPointDigit = json.value("defaultDecimalPointDigit", defaultDecimalPointDigit);
    if (const auto found = json.find("words"); found != json.end()) {
        // Decoding into a local leaves words untouched when the text is refused.
        std::u16string letters;
        if (!found->is_string() || !DecodeLetters(found->get_ref<const std::string&>(), letters)) {
            platform::Debug::LogError(
                fmt::format("{} {} \"words\" must be a text of letters; the default letters are used",
                            BigNum::LOG_PREFIX, BIGNUM_SETTING));
        } else if (letters.empty()) {
            platform::Debug::LogError(
                fmt::format("{} {} \"words\" is empty, so no unit letters can be formed; the default letters are used",
                            BigNum::LOG_PREFIX, BIGNUM_SETTING));
        } else {
            words = std::move(letters);
        }
    }
}

}  // namespace Tessary
