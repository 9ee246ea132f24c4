#pragma once

#include <string>

#include "platform/engine/Vector2.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace UI {

// The code-built screens' plain part: a rectangle of `size` whose centre stands at `offset` from the middle of its
// parent.
class CentredNode {
public:
    static platform::GameObject* Create(const std::string& name, platform::Transform* parent, platform::Vector2 offset,
                                        platform::Vector2 size);
};

}  // namespace UI
