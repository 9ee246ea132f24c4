/*
 * Passes the stored value to child togglers, then tints its own live texts and images by the look,
 * inverse flag included.
 */
#include "ui/toggler/ColorToggler.h"

#include "platform/ui/Image.h"
#include "ui/text/UIText.h"

namespace UI {

void ColorToggler::Apply() {
    Toggler::Apply();
    const platform::Color color = _Toggle() ? colorEnabled : colorDisabled;
    for (const auto& text : texts)
        if (text) text->color(color);
    for (const auto& image : images)
        if (image) image->color(color);
}

}  // namespace UI
