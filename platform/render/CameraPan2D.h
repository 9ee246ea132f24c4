#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/WeakRef.h"

namespace platform {

class Transform;

// Drag-to-pan for the follow camera on the same object. It owns a pan target, an object named PAN_TARGET_NAME
// beside the camera (under the camera's parent, so a rig moving both keeps them together) that the drag moves; the
// follow camera follows it when it is among its targets. A drag is touch 0 (the primary pointer) held and moved, not
// begun over UI, never with two touches down: the target moves by the pointer's movement turned into world units
// through the object's Camera, opposite to it (the view goes with the finger), times `dragSpeed`, on the allowed axes,
// and stays where the camera's boundaries let the view be. Once a drag has gone `startThreshold` logical pixels from
// its press the pan-started listeners run, once per press. While `allowPan` is false no drag moves anything (one under
// way ends).
class CameraPan2D : public Component {
public:
    static constexpr std::string_view PAN_TARGET_NAME = "CameraPanTarget";

    bool allowPan = true;
    bool panHorizontal = false;
    bool panVertical = true;
    float dragSpeed = 1.0f;
    float startThreshold = 10.0f;

    Transform* panTarget() const;

    // Answers an id for RemovePanStarted. Listeners run in the order added; one that throws is logged.
    uint64_t AddPanStarted(std::function<void()> listener);
    void RemovePanStarted(uint64_t id);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Notify();

    WeakRef<Transform> panTarget_;
    bool dragging_ = false;
    bool started_ = false;
    Vector2 pressAt_;
    Vector2 lastAt_;
    uint64_t nextId_ = 1;
    std::vector<std::pair<uint64_t, std::function<void()>>> listeners_;
};

}  // namespace platform
