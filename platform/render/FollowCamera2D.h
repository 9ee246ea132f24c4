#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/WeakRef.h"

namespace platform {

class Transform;

// A 2D follow camera: it moves its own object towards the weighted middle of its targets, late in every frame.
// Each target has a horizontal and a vertical influence (0..1 weights; the middle on an axis is the sum of the
// positions times their influences over the sum of the influences, and an axis with no influence stays where it
// is). Influence changes, additions and removals can be spread over a transition time. The camera eases towards
// the middle: each frame it covers 1 - e^(-dt / smoothness) of the way on an axis (0 smoothness: at once), on
// game time unless `ignoreTimeScale`. A CameraBoundaries2D on the same object keeps the view inside its
// boundaries, using the object's Camera for the view's size; z never changes.
class FollowCamera2D : public Component {
public:
    bool followHorizontal = true;
    bool followVertical = true;
    float horizontalSmoothness = 0.15f;
    float verticalSmoothness = 0.15f;
    Vector2 offset;  // added to the targets' middle
    bool ignoreTimeScale = false;

    // Adds a target (or, when it is one already, changes its influence), its influence growing from 0 over
    // `duration` seconds.
    void AddCameraTarget(Transform* target, float horizontalInfluence = 1.0f, float verticalInfluence = 1.0f,
                         float duration = 0.0f);
    // Its influence shrinks to 0 over `duration`, then it is dropped (at once for 0).
    void RemoveCameraTarget(Transform* target, float duration = 0.0f);
    void AdjustCameraTargetInfluence(Transform* target, float horizontalInfluence, float verticalInfluence,
                                     float duration = 0.0f);
    void RemoveAllCameraTargets(float duration = 0.0f);
    bool HasCameraTarget(const Transform* target) const;
    size_t cameraTargetCount() const;

    // Where the camera heads for: the targets' middle plus the offset, inside the boundaries.
    Vector3 GoalPosition() const;
    // Puts the camera on its goal at once.
    void CenterOnTargets();

protected:
    void LateUpdate() override;

private:
    struct Target {
        WeakRef<Transform> transform;
        float fromH = 0, fromV = 0, toH = 1, toV = 1;
        float duration = 0, elapsed = 0;
        bool removing = false;
        float H() const;
        float V() const;
    };
    Target* Find(const Transform* target);
    void Retarget(Target& t, float h, float v, float duration);
    Vector3 Clamped(Vector3 position) const;

    std::vector<Target> targets_;
};

}  // namespace platform
