#include "Tessary/BigNum/BigNumSetting.h"

#include <fmt/format.h>

#include "Tessary/BigNum/BigNum.h"
#include "platform/engine/Debug.h"

namespace Tessary {
namespace {

// Decodes UTF-8 into 16-bit characters; false when the text is not UTF-8 or leaves the 16-bit range.
bool DecodeLetters(std::string_view text, std::u16string& letters) {
    letters.clear();
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            length = 1;
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code = lead & 0x0F;
        } else {
            return false;
        }
        if (i + length > text.size()) return false;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        if (code >= 0xD800 && code <= 0xDFFF) return false;
        letters.push_back(static_cast<char16_t>(code));
        i += length;
    }
    return true;
}

bool reportedMissing = false;

}  // namespace

int BigNumSetting::GetIndex(char16_t chararcter) const {
    const auto found = words.find(chararcter);
    return found == std::u16string::npos ? -1 : static_cast<int>(found);
}

const BigNumSetting& BigNumSetting::Current() {
    if (const BigNumSetting* asset = Instance()) {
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
