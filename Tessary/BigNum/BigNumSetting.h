#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "Tessary/Singleton/ScriptableObjectSingleton.h"

namespace Tessary {

// The unit letters and print limits of the large-number texts, authored in data/BigNumSetting.json:
//     {"limitFullStringDigit": 3, "defaultDecimalPointDigit": 2, "words": "abcdefghijklmnopqrstuvwxyz"}
// Fields the file lacks keep the defaults below.
class BigNumSetting : public ScriptableObjectSingleton<BigNumSetting> {
public:
    static constexpr std::string_view BIGNUM_SETTING = "BigNumSetting";

    // The largest total digit count still printed as a whole number.
    int limitFullStringDigit = 3;
    // The decimals kept by the default display text.
    int defaultDecimalPointDigit = 2;
    // The digits of the unit letters; their count is the base.
    std::u16string words = u"abcdefghijklmnopqrstuvwxyz";

    // The position of the character in words, or -1.
    int GetIndex(char16_t chararcter) const;

    // The settings the texts use: the loaded asset, or the defaults above while there is none (a missing or
    // broken asset is reported once and looked for again on the next use).
    static const BigNumSetting& Current();

    void FromJson(const nlohmann::ordered_json& json) override;
};

}  // namespace Tessary
