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
    ScrapModel* Model() const;
    ScrapView* View() const;

    void OnGenerate() override;
    void OnEnter(std::unique_ptr<UnitModel> model) override { Unit::OnEnter(std::move(model)); }
    void Activate(const platform::Vector3& pos) override;
    void OnExit() override;
    void SetHolePos(const platform::Vector3& pos) { holePos = pos; }
    // Where the piece goes once it is in the hole; the floor that dropped it sets it, once per piece while it keeps
    // the piece (`from`), and again only after another floor had it.
    void SetOnArrived(std::function<void()> arrived, Unit* from = nullptr) {
        onArrived = std::move(arrived);
        onArrivedFrom = platform::WeakRef<Unit>(from);
    }
    bool OnArrivedSetBy(const Unit* floor) const { return floor != nullptr && onArrivedFrom.get() == floor; }
    void JumpToFloor();
    void MoveToHole();
    void OnArriveHole();

protected:
    void OnDestroy() override;

private:
    platform::Vector3 holePos;
    platform::Tweener jumpTween;
    platform::Tweener moveTween;
    std::function<void()> onArrived;
    platform::WeakRef<Unit> onArrivedFrom;
};
