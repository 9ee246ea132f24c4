/*
 * Hands the value to child togglers, then swaps the sprite only if the image and both sprites are
 * set.
 */
#include "ui/toggler/SpriteToggler.h"

#include "platform/ui/Image.h"

namespace UI {

void SpriteToggler::Apply() {
    Toggler::Apply();
    if (image && spriteOn != nullptr && spriteOff != nullptr) image->sprite(_toggle ? spriteOn : spriteOff);
}

}  // namespace UI
