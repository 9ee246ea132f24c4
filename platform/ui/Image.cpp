/*
 * Copies the sprite's size into sizeDelta, which equals the rectangle's full size when the anchors
 * on each axis coincide.
 */
#include "platform/ui/Image.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void Image::SetNativeSize() {
    if (sprite_ == nullptr || gameObject() == nullptr) return;
    auto* rect = dynamic_cast<RectTransform*>(gameObject()->transform());
    if (rect == nullptr) return;
    rect->sizeDelta({sprite_->rect().width, sprite_->rect().height});
}

}  // namespace platform
