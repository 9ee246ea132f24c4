/*
 * Holds one shared random generator and a few stateless number and text conversions. The generator
 * is the only thing that persists between calls, so a draw by one caller changes what the next
 * caller gets. The conversions report no errors: unusable input yields zero or a shortened result.
 */
#include "core/ExtentionMethod.h"

#include <cstdio>
#include <cstdlib>

namespace ExtentionMethod {

Tessary::SeededRandom& _rand() {
    static Tessary::SeededRandom generator;
    return generator;
}

void SetZero(std::vector<int>& list, int count) {
    // Must come before the cast below, where a negative count would turn into a huge unsigned
    // size.
    if (count < 1) return;
    list.insert(list.end(), static_cast<std::size_t>(count), 0);
}

float ValueReMapping(float src_val, float min_1, float max_1, float min_2, float max_2) {
    return min_2 + (src_val - min_1) / (max_1 - min_1) * (max_2 - min_2);
}

int ParseFast(std::string_view s) {
    uint32_t value = 0;  // wraps like the int it stands for
    // "12a3" builds 1, then 12, and stops at the letter. An empty text or a leading sign gives 0.
    for (char c : s) {
        if (c < '0' || c > '9') break;
        value = value * 10u + static_cast<uint32_t>(c - '0');
    }
    return static_cast<int>(value);
}

int GetDecimalFiledCount(std::string_view decimalText) {
    const auto point = decimalText.find('.');
    if (point == std::string_view::npos) return 0;
    int digits = 0;
    for (std::size_t i = point + 1; i < decimalText.size() && decimalText[i] >= '0' && decimalText[i] <= '9'; ++i) {
        ++digits;
    }
    return digits;
}

int GetDecimalFieldCount(double val) {
    char text[64];
    std::snprintf(text, sizeof text, "%.15G", val);
    // The sum 0.1 + 0.2 prints as 0.3 with 15 digits, which reads back as a different double. The
    // 17-digit text 0.30000000000000004 is used instead, and the count becomes 17.
    if (std::strtod(text, nullptr) != val) std::snprintf(text, sizeof text, "%.17G", val);
    const std::string_view view(text);
    const auto point = view.find('.');
    return point == std::string_view::npos ? 0 : static_cast<int>(view.size() - point - 1);
}

std::string GetRegexPatternIncludeNotWord(std::string_view word) {
    std::string pattern;
    for (std::size_t i = 0; i < word.size();) {
        // Keep a multi-byte character whole: continuation bytes are 10xxxxxx.
        std::size_t next = i + 1;
        while (next < word.size() && (static_cast<unsigned char>(word[next]) & 0xC0u) == 0x80u) ++next;
        // The separator goes before each character except the first, so "abc" becomes a\W*b\W*c.
        if (i > 0) pattern += "\\W*";
        pattern.append(word.substr(i, next - i));
        i = next;
    }
    return pattern;
}

}  // namespace ExtentionMethod
