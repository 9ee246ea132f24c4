#pragma once

#include "platform/render/Rect.h"
#include "platform/ui/Graphic.h"

namespace platform {

class Texture2D;

// A UI picture of a whole texture, tinted by the colour. The UV rectangle is the part of the texture shown, in
// fractions of it; past 0..1 the texture repeats, so moving the rectangle scrolls a background.
class RawImage : public Graphic {
public:
    static constexpr bool COPYABLE = true;

    Texture2D* texture() const { return texture_; }
    void texture(Texture2D* value) { texture_ = value; }
    const Rect& uvRect() const { return uvRect_; }
    void uvRect(const Rect& value) { uvRect_ = value; }

private:
    Texture2D* texture_ = nullptr;
    Rect uvRect_ = {0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace platform
