/*
 * Sets an image's sprite by its resource name; given no sprite or an empty name, the image keeps
 * what it shows.
 */
#include "ui/events/PachinkoSprites.h"

#include "flow/ISpriteAtlas.h"
#include "flow/SpriteByName.h"
#include "platform/ui/Image.h"

void PachinkoSprites::Show(platform::Image* image, const ISprite* sprite) {
    if (sprite != nullptr) Show(image, sprite->name());
}

void PachinkoSprites::Show(platform::Image* image, const std::string& name) {
    if (image != nullptr && !name.empty()) image->sprite(LoadSpriteByName(name));
}
