#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Vector3.h"
#include "platform/engine/WeakRef.h"
#include "platform/tween/Sequence.h"
#include "world/MiniScrapConfig.h"
#include "world/Unit.h"
#include "world/UnitView.h"

class ISprite;
namespace platform {
class SpriteRenderer;
class Transform;
}  // namespace platform
class SequnceRewardObjectView;

enum class SeqType : int32_t { GoldenNut = 0, GoldHammer = 1 };

// Flies an icon from a world point to a counter on the screen, calling back when it lands (the presentation
// layer's fly-in, set up by the game's setup).
class ISeqFlyIn {
public:
    virtual ~ISeqFlyIn() = default;
    virtual void Fly(const std::string& templateName, const ISprite* sprite, const platform::Vector3& startPos,
                     platform::Transform* target, std::function<void()> onArrived) = 0;
};

// A golden nut or gold hammer that bursts out of a broken pile, hops, and hands its flight to the counter over
// to the fly-in. It grants nothing itself; the counter counts it when it lands.
class SequnceRewardObject : public Unit {
public:
    static constexpr const char* TEMPLATE = "SequnceRewardObject";
    static constexpr const char* ARRIVE_SOUND = "Sound_Sfx_Minigame_GetNut";

    SequnceRewardObjectView* View() const;
    void SetSeqType(SeqType value);
    const ISprite* sprite() const { return _sprite; }

    void OnEnter(std::unique_ptr<UnitModel> model) override { Unit::OnEnter(std::move(model)); }
    using Unit::OnEnter;
    // Hops to a random point below, waits, then flies.
    void Activate(const platform::Vector3& pos) override;
    void OnExit() override;
    void MoveToTarget();

    static ISeqFlyIn* flyIn();
    static void flyIn(std::shared_ptr<ISeqFlyIn> value);
    static void Reset();

protected:
    void OnDestroy() override;

private:
    MiniScrapConfig config;
    std::string pfSeqObj = "SeqReward_GoldNut";  // the fly-in's template name
    SeqType type = SeqType::GoldenNut;
    platform::Sequence jumpTween;  // made on the first turn and kept: each turn gives it new values and restarts it

    void BuildHop();
    const ISprite* _sprite = nullptr;
    platform::Tweener _hop;   // the jump inside jumpTween
    float _hopHeight = 0.0f;  // this turn's height, read by the jump
};

class SequnceRewardObjectView : public UnitView {
public:
    SequnceRewardObjectView() : UnitView(false) {}

    void OnEnter(UnitModel* model) override;
    // Lower objects in front: the screen height minus 15 × the bottom's world y, truncated.
    void Process() override { ZSort(); }
    void ZSort() override;
    void SetSprite(const ISprite* sprite);

protected:
    void OnCreate() override;

private:
    platform::WeakRef<platform::SpriteRenderer> render;  // found on the view's object
};
