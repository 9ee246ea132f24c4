#pragma once

#include <functional>

#include "Tessary/Pool/IPooler.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/Tween.h"
#include "world/Unit.h"

class ScrapModel;
class ScrapView;

// A piece of scrap released by a junk: it jumps out of the pile, waits, and flies into the dismantle factory's
// hole, where it becomes one unit of the world's scrap for the produce factory. Its jump and wait are drawn once,
// when the pool first makes the object, so a reused piece repeats them.
class Scrap : public Unit, public Tessary::IPooler {
public:
    platform::Vector3 holePos;
    platform::Tweener jumpTween;
    platform::Tweener moveTween;
    // Where the piece goes once it is in the hole; the floor that dropped it sets it.
    std::function<void()> onArrived;
    // The floor that set onArrived: a floor sets it once per piece, and again only after another floor had it.
    platform::WeakRef<Unit> onArrivedFrom;

    ScrapModel* Model() const;
    ScrapView* View() const;

    void OnGenerate() override;
    void OnEnter(std::unique_ptr<UnitModel> model) override { Unit::OnEnter(std::move(model)); }
    void Activate(const platform::Vector3& pos) override;
    void OnExit() override;
    void SetHolePos(const platform::Vector3& pos) { holePos = pos; }
    void JumpToFloor();
    void MoveToHole();
    void OnArriveHole();

protected:
    void OnDestroy() override;
};
