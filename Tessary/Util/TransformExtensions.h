#pragma once

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace platform {
class Transform;
}

namespace Tessary {

// Re-parenting with a reset of the placement.
struct TransformExtensions {
    // Attaches trans to parent (keeping its world placement, except for a UI rectangle transform, which keeps its
    // local one), then sets the world position, the world rotation and the local scale.
    static void Identity(platform::Transform* trans, platform::Transform* parent,
                         const platform::Vector3& position = platform::Vector3::zero(),
                         const platform::Quaternion& rotation = platform::Quaternion::identity(),
                         const platform::Vector3& scale = platform::Vector3::one());

    // Attaches as above, then sets the local position, rotation and scale. Popup views, toasts and HUD elements
    // are placed under their roots this way; the pools' spawner uses the form with a position.
    static void IdentityLocal(platform::Transform* trans, platform::Transform* parent,
                              const platform::Vector3& position = platform::Vector3::zero(),
                              const platform::Quaternion& rotation = platform::Quaternion::identity(),
                              const platform::Vector3& scale = platform::Vector3::one());

    // True for a UI rectangle transform, which is re-parented keeping its local placement.
    static bool IsRectTransform(const platform::Transform* trans);
};

}  // namespace Tessary
