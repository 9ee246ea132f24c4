#pragma once

#include "platform/render/Rect.h"
#include "platform/ui/Graphic.h"

namespace platform {

class Texture2D;

// A UI picture of a whole texture (no atlas entry), tinted by the colour. `uvRect` is the part of the texture
// shown, in texture fractions: (0, 0, 1, 1) is all of it once; moving x and y scrolls it, and the texture repeats
// beyond its edges.
class RawImage : public Graphic {
public:
    static constexpr bool COPYABLE = true;

    const Texture2D* texture() const { return texture_; }
    void texture(const Texture2D* value) { texture_ = value; }
    const Rect& uvRect() const { return uvRect_; }
    void uvRect(const Rect& value) { uvRect_ = value; }

private:
    const Texture2D* texture_ = nullptr;
    Rect uvRect_ = {0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace platform
