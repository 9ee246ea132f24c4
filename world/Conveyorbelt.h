#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/WeakRef.h"

namespace platform {
class Transform;
}
class ConveyorArrow;

// The arrows of a manufacture or sale floor's belt. Their points run from one step before the authored start to
// one step beyond the end; each tick moves every arrow one point on.
class Conveyorbelt : public platform::Component {
public:
    // Fewer arrows leave no step between the ends (two divide by zero), so such a belt is refused at load.
    static constexpr int MIN_ARROWS = 3;

    Conveyorbelt() : platform::Component(false) {}

    // The template's parts: the authored ends and, in belt order, the arrows.
    void SetEnds(platform::WeakRef<platform::Transform> start, platform::WeakRef<platform::Transform> end) {
        startPos = std::move(start);
        endPos = std::move(end);
    }
    void AddArrow(platform::WeakRef<ConveyorArrow> arrow) { arrows_.push_back(std::move(arrow)); }
    const std::vector<platform::Vector3>& arrowMovePoses() const { return arrowMovePoses_; }
    const std::vector<platform::WeakRef<ConveyorArrow>>& arrows() const { return arrows_; }

    void OnEnter();
    void OnExit() {}
    void OnMove();
    void OnStop();
    float moveTerm() const;
    // Built and moving: a refused belt stays still.
    bool usable() const { return usable_; }

private:
    void SetStartPosition();
    platform::WeakRef<platform::Transform> startPos;
    platform::WeakRef<platform::Transform> endPos;
    std::vector<platform::Vector3> arrowMovePoses_;
    std::vector<platform::WeakRef<ConveyorArrow>> arrows_;
    bool usable_ = false;
};
