/*
 * Accumulates its own offset from 0 and overwrites the UV position each frame, keeping only the
 * rectangle's width and height.
 */
#include "world/RawImageParallax.h"

#include "platform/engine/Time.h"
#include "platform/ui/RawImage.h"

void RawImageParallax::Update() {
    const float dt = platform::Time::deltaTime();
    _X -= dt * speed_.x;
    _Y -= dt * speed_.y;
    if (platform::RawImage* image = rawImage_.get()) {
        const platform::Rect uv = image->uvRect();
        image->uvRect(platform::Rect(_X, _Y, uv.width, uv.height));
    }
}
