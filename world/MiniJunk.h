#pragma once

#include <functional>

#include "Tessary/BigNum/BigNum.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/WeakRef.h"
#include "world/Actor.h"
#include "world/MiniJunkModel.h"

namespace platform {
class SortingGroup;
class Transform;
}  // namespace platform
class MiniJunkView;
class SpineRenderer;

// What the mini-game's touches hit.
class IMiniDamagable {
public:
    virtual ~IMiniDamagable() = default;
    virtual bool IsHitReady() const = 0;
    virtual void OnDamaged(const Tessary::BigNum& damage, const platform::Vector3& hitPoint,
                           std::function<void()> onDie, float value) = 0;
};

// A pile of the dismantle mini-game: it takes touches, throws chips at its hit-point shares and, when it breaks,
// tells the run which chips it left and goes back to the actor pool.
class MiniJunk : public Actor, public IMiniDamagable {
public:
    static constexpr const char* TEMPLATE = "MiniJunk";
    static constexpr const char* SOUND_GROUP_TOUCH = "JunkTouch";

    MiniJunk() : Actor(false) {}

    MiniJunkModel& Model() { return model_; }
    const MiniJunkModel& Model() const { return model_; }
    MiniJunkView* View() const { return view_.get(); }
    void View(MiniJunkView* view);

    void OnEnter(MiniJunkModel model);
    void OnRefreshJunkHpBar() const;
    void OnTimeOut() { model_.SetState(MiniJunkModel::State::None); }
    void OnExit();
    bool IsHitReady() const override { return model_.state() == MiniJunkModel::State::HitReady; }
    void OnDamaged(const Tessary::BigNum& damage, const platform::Vector3& hitPoint, std::function<void()> onDie,
                   float value) override;

private:
    MiniJunkModel model_;
    platform::WeakRef<MiniJunkView> view_;
    bool inWorld_ = false;
};

// The pile on screen: its skeleton, its damage skins and its depth.
class MiniJunkView : public Actor {
public:
    MiniJunkView() : Actor(true) {}

    // The parts the template builds: the skeleton, the depth group and the point the depth is taken at.
    void SetParts(platform::WeakRef<SpineRenderer> skeleton, platform::WeakRef<platform::SortingGroup> group,
                  platform::WeakRef<platform::Transform> foot) {
        render = std::move(skeleton);
        sorting = std::move(group);
        bottom = std::move(foot);
    }

    // The model lives as long as its owner, the pile.
    void OnEnter(const MiniJunkModel& model, const platform::Lifetime& owner);
    void OnHit(bool isDie);
    void OnExit() {}
    std::string GetCurSkinName() const;

protected:
    void Update() override;

private:
    platform::WeakRef<SpineRenderer> render;
    platform::WeakRef<platform::SortingGroup> sorting;
    platform::WeakRef<platform::Transform> bottom;
    platform::WeakRef<const MiniJunkModel> miniJunkModel;  // the pile's own model, while the pile lives
};
