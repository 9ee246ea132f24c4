/*
 * Parses #RRGGBB or #RRGGBBAA, in either letter case, into float channels; other text gives no
 * colour at all, never a partial one.
 */
#include "platform/render/SpriteLook.h"

namespace platform {

std::optional<Color> SpriteLook::ParseColor(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    // Alpha stays 1 when the text has only six digits.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // Here i sits just before a digit pair and i / 2 is its channel: in #FF8000, i = 2 reads 80,
    // which is 128 / 255 or about 0.502 for green.
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        unsigned value = 0;
        for (size_t k = 1; k <= 2; ++k) {
            const char c = text[i + k];
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0) return std::nullopt;
            value = value * 16 + static_cast<unsigned>(digit);
        }
        channels[i / 2] = static_cast<float>(value) / 255.0f;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace platform
