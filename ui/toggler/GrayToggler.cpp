/*
 * Switches the colours, materials and clickability of a set of widgets together, from one look
 * value read once per Apply.
 */
#include "ui/toggler/GrayToggler.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/UIMaterials.h"
#include "ui/text/UIText.h"

namespace UI {

void GrayToggler::Apply() {
    Toggler::Apply();
    // Tested only after the base pass: an earlier return would cut the children off from the
    // value.
    if (!enabled()) return;
    const bool on = _Toggle();
    const platform::Color color = on ? colorEnabled : colorDisabled;
    for (const auto& text : texts)
        if (text) text->color(color);
    for (const auto& image : images)
        if (image) image->material(on ? matEnabled : matDisabled);
    for (const auto& image : imagesByColor)
        if (image) image->color(color);
    for (const auto& button : buttons)
        if (button) button->interactable(on);
}

void GrayToggler::Reset() { matDisabled = UIMaterials::GrayScaledSprite(); }

}  // namespace UI
