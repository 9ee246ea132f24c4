#pragma once

#include "platform/engine/Vector3.h"

namespace platform {
class SpriteRenderer;
class Transform;
}  // namespace platform

namespace Tessary {

// What a motion step needs of the object it moves: its sprite, its transform and the positions of its flight.
class ISeqObject {
public:
    virtual ~ISeqObject() = default;
    virtual platform::SpriteRenderer* GetRender() = 0;
    virtual platform::Transform* GetTransform() = 0;
    virtual platform::Vector3 GetStartPos() = 0;
    virtual platform::Vector3 GetDestPos() = 0;
    virtual platform::Vector3 GetCurPos() = 0;
};

}  // namespace Tessary
