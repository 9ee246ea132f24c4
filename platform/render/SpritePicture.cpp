/*
 * Checks the JSON of a sprite's picture key by key and copies it into a value with defaults for
 * what is left out. The first bad key ends the reading with a message, so a caller gets a complete
 * picture or none; unknown keys are ignored.
 */
#include "platform/render/SpritePicture.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/render/SpriteLook.h"

namespace platform {

std::optional<SpritePicture> SpritePicture::Read(const nlohmann::json& value, std::string& error) {
    if (!value.is_object()) {
        error = "the picture is not an object";
        return std::nullopt;
    }
    SpritePicture picture;
    const auto emoji = value.find("emoji");
    // The type test must come first, because get_ref throws on a value that is not a string. The
    // limit counts UTF-8 bytes, not characters: a single truck emoji already takes 4.
    if (emoji == value.end() || !emoji->is_string() || emoji->get_ref<const std::string&>().empty() ||
        emoji->get_ref<const std::string&>().size() > MAX_EMOJI_BYTES) {
        error = "the picture has no \"emoji\" text of 1 to 64 bytes";
        return std::nullopt;
    }
    picture.emoji = emoji->get<std::string>();
    if (const auto size = value.find("size"); size != value.end()) {
        // Written as a negated range so that a NaN, which fails every comparison, is refused too.
        if (!size->is_number() || !(size->get<float>() > 0.0f && size->get<float>() <= 4.0f)) {
            error = "the picture's \"size\" is not a number above 0 and up to 4";
            return std::nullopt;
        }
        picture.size = size->get<float>();
    }
    if (const auto at = value.find("at"); at != value.end()) {
        // The finite test is made on the float: 1e300 is a valid JSON number but becomes infinite
        // when narrowed.
        if (!at->is_array() || at->size() != 2 || !(*at)[0].is_number() || !(*at)[1].is_number() ||
            !std::isfinite((*at)[0].get<float>()) || !std::isfinite((*at)[1].get<float>())) {
            error = "the picture's \"at\" is not [x, y]";
            return std::nullopt;
        }
        picture.at = {(*at)[0].get<float>(), (*at)[1].get<float>()};
    }
    if (const auto tint = value.find("tint"); tint != value.end()) {
        // A "tint" of null is refused like any other non-string; only leaving the key out means no
        // tint.
        picture.tint = tint->is_string() ? SpriteLook::ParseColor(tint->get<std::string>()) : std::nullopt;
        if (!picture.tint) {
            error = "the picture's \"tint\" is not #RRGGBB(AA)";
            return std::nullopt;
        }
    }
    // Each key is paired with the field it sets, so both flags share one check. 0 and 1 are not
    // taken as booleans.
    for (const auto& [key, field] :
         {std::pair{"mirrored", &picture.mirrored}, std::pair{"onShape", &picture.onShape}}) {
        if (const auto flag = value.find(key); flag != value.end()) {
            if (!flag->is_boolean()) {
                error = std::string("the picture's \"") + key + "\" is not true or false";
                return std::nullopt;
            }
            *field = flag->get<bool>();
        }
    }
    return picture;
}

}  // namespace platform
