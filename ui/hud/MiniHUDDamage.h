#pragma once

#include <string>

#include "Tessary/Pool/IPooler.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"
#include "platform/render/Color.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "ui/hud/HUD.h"

namespace platform {
class Label;
class Transform;
}  // namespace platform

namespace UI {

// A hit's damage in the dismantle mini-game: jumps off the hit point, grows, fades and ends itself after
// animTime. Its motions are made once per pooled copy and replayed, so a copy always jumps the same way.
class MiniHUDDamage : public HUD, public Tessary::IPooler {
public:
    static constexpr const char* TEMPLATE = "MiniHUDDamage";
    static const platform::Color YELLOW;

    MiniHUDDamage() : HUD(false) { hudKind(Kind::Damage); }

    // A copy from the HUD pool under the HUD holder (the scene's top level in a scene without a lobby root).
    static MiniHUDDamage* Generate(const platform::Vector3& pos, const std::string& dmgTxt, const platform::Color& col);

    void OnGenerate() override;
    using HUD::Activate;
    void Activate(const platform::Vector3& pos) override;
    void ShowDamage(const std::string& text) { ShowDamage(text, platform::Color::white()); }
    void ShowDamage(const std::string& text, const platform::Color& col);
    void OnExit() override;

    platform::Sequence jumpTween;
    platform::Tweener fadeTween;
    platform::WeakRef<platform::Transform> holder;
    platform::WeakRef<platform::Label> txtDmg;
    float animTime = 1.0f;

protected:
    void OnDestroy() override;

private:
    static platform::Routine ExitAfter(float seconds, platform::WeakRef<MiniHUDDamage> self);
    platform::Coroutine _exitCall;
};

}  // namespace UI
