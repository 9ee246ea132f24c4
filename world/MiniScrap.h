#pragma once

#include <functional>

#include "Tessary/Pool/IPooler.h"
#include "platform/engine/WeakRef.h"
#include "platform/tween/Tween.h"
#include "world/MiniScrapConfig.h"
#include "world/Unit.h"
#include "world/UnitView.h"

namespace platform {
class SpriteRenderer;
}
class MiniScrapView;

// A chip thrown out of a pile: it jumps, waits, fades and leaves by itself. It is only shown; nothing is granted
// for it. Its jump and fade are drawn once, when the pool first makes the object, and only restarted after.
class MiniScrap : public Unit, public Tessary::IPooler {
public:
    static constexpr const char* TEMPLATE = "MiniScrap";

    MiniScrapView* View() const;

    void OnGenerate() override;
    void OnEnter(std::unique_ptr<UnitModel> model) override { Unit::OnEnter(std::move(model)); }
    using Unit::OnEnter;
    void Activate(const platform::Vector3& pos) override;
    void JumpToFloor();
    void OnExit() override;

protected:
    void OnDestroy() override;

private:
    MiniScrapConfig config;
    platform::Tweener jumpTween;
};

class MiniScrapView : public UnitView {
public:
    // What the end of the fade does; the scrap sets it once, as the pair stays together in the pool.
    const std::function<void()>& onFadedOut() const { return onFadedOut_; }
    void onFadedOut(std::function<void()> faded) { onFadedOut_ = std::move(faded); }

    void OnEnter(UnitModel* model) override;
    // Lower objects in front: the screen height minus 15 × the bottom's world y, truncated.
    void Process() override { ZSort(); }
    void ZSort() override;
    void OnExit() override;
    void FadeOut();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    platform::WeakRef<platform::SpriteRenderer> render;
    platform::Tweener fadeTween;
    MiniScrapConfig config;
    std::function<void()> onFadedOut_;
};
