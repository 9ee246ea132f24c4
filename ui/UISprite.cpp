/*
 * Looks a sprite up again by its name and puts it on an image; a null image is ignored.
 */
#include "ui/UISprite.h"

#include "flow/ISpriteAtlas.h"
#include "flow/SpriteByName.h"
#include "platform/ui/Image.h"

namespace UI {

void UISprite::Set(platform::Image* image, const ISprite* sprite) {
    if (image == nullptr) return;
    image->sprite(sprite != nullptr ? LoadSpriteByName(sprite->name()) : nullptr);
}

}  // namespace UI
