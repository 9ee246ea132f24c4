#include "ui/UISprite.h"

#include "flow/ISpriteAtlas.h"
#include "platform/render/SpriteManifest.h"
#include "platform/ui/Image.h"

namespace UI {

void UISprite::Set(platform::Image* image, const ISprite* sprite) {
    if (image == nullptr) return;
    image->sprite(sprite != nullptr ? platform::SpriteManifest::LoadSprite("Sprites/" + sprite->name()) : nullptr);
}

}  // namespace UI
