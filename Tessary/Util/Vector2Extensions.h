#pragma once

#include "platform/engine/Vector2.h"

namespace Tessary {

// Changed copies of 2D vectors; the argument is never modified.
struct Vector2Extensions {
    static platform::Vector2 AddX(platform::Vector2 v, float x) { return {v.x + x, v.y}; }
    static platform::Vector2 AddY(platform::Vector2 v, float y) { return {v.x, v.y + y}; }
    static platform::Vector2 SetX(platform::Vector2 v, float x) { return {x, v.y}; }
    static platform::Vector2 SetY(platform::Vector2 v, float y) { return {v.x, y}; }
};

}  // namespace Tessary
