#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/Tween.h"

// One arrow of a conveyor belt: on every tick it slides one point further along the belt; from the last point it
// jumps back to the first and slides on to the second. Its one tween is kept between ticks, paused.
class ConveyorArrow : public platform::Component {
public:
    ConveyorArrow() : platform::Component(false) {}

    int index = 0;
    platform::Tweener moveTween;

    void SetIndex(int pointIndex, float moveTerm);
    void Move(const std::vector<platform::Vector3>& movePoses);
    void Stop();

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void KillTween();
};
