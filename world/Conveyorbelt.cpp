/*
 * Lays out a belt's points and drives its arrows over them. OnEnter computes the points and gives
 * each arrow its index, tween and place; OnMove then passes the same list to every arrow, and does
 * nothing if the layout was refused.
 */
#include "world/Conveyorbelt.h"

#include "Tessary/Log/LogEx.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "world/ConveyorArrow.h"
#include "world/FacConfig.h"

void Conveyorbelt::OnEnter() { SetStartPosition(); }

float Conveyorbelt::moveTerm() const { return FacConfig::MoveTerm(); }

void Conveyorbelt::SetStartPosition() {
    arrowMovePoses_.clear();
    const int n = static_cast<int>(arrows_.size());
    usable_ = n >= MIN_ARROWS && startPos && endPos;
    if (!usable_) {
        LogEx::E(Log::to, "{0}: a belt needs {1} arrows and both ends, it has {2}", gameObject()->name(), MIN_ARROWS, n);
        return;
    }
    // With 5 arrows and ends at x 0 and 6, the step is 6 / 3 = 2 and the start moves back to -2,
    // giving points -2, 0, 2, 4, 6 and 8.
    const platform::Vector3 step = (endPos->localPosition() - startPos->localPosition()) / static_cast<float>(n - 2);
    const platform::Vector3 start = startPos->localPosition() - step;
    startPos->localPosition(start);
    const auto point = [&](int i) {
        return platform::Vector3(start.x + step.x * static_cast<float>(i), start.y + step.y * static_cast<float>(i),
                                 start.z);
    };
    for (int i = 0; i < n; ++i) {
        arrowMovePoses_.push_back(point(i));
        if (ConveyorArrow* arrow = arrows_[static_cast<size_t>(i)].get()) {
            arrow->SetIndex(i, moveTerm());
            arrow->transform()->localPosition(point(i));
        }
    }
    // One point more than there are arrows, so the last arrow also has a point to slide to on the
    // first tick.
    arrowMovePoses_.push_back(point(n));
}

void Conveyorbelt::OnMove() {
    if (!usable_) return;
    for (const auto& ref : arrows_) {
        if (ConveyorArrow* arrow = ref.get()) arrow->Move(arrowMovePoses_);
    }
}

void Conveyorbelt::OnStop() {
    for (const auto& ref : arrows_) {
        if (ConveyorArrow* arrow = ref.get()) arrow->Stop();
    }
}
