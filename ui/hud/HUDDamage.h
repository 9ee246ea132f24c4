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

// A damage number over a junk pile in world space: jumps off the hit point, fades and ends itself after animTime.
// Its motions are made once per pooled copy and replayed, so a copy always jumps the same way.
class HUDDamage : public HUD, public Tessary::IPooler {
public:
    static constexpr const char* TEMPLATE = "HUDDamage";
    static const platform::Color YELLOW;

    HUDDamage() : HUD(false) { hudKind(Kind::Damage); }

    // A copy from the HUD pool under the world holder's world HUD parent (the HUD holder when there is none).
    static HUDDamage* Spawn(const platform::Vector3& pos, const std::string& dmgTxt, const platform::Color& col);

    void OnGenerate() override;
    using HUD::Activate;
    void Activate(const platform::Vector3& pos) override;
    void ShowDamage(const std::string& text) { ShowDamage(text, platform::Color::white()); }
    void ShowDamage(const std::string& text, const platform::Color& col);
    void OnRefresh() override;
    void OnExit() override;

    platform::Sequence jumpTween;
    platform::Tweener fadeTween;
    platform::WeakRef<platform::Transform> holder;
    platform::WeakRef<platform::Label> txtDmg;
    float animTime = 1.0f;
    std::string _text;

protected:
    void OnDestroy() override;

private:
    static platform::Routine ExitAfter(float seconds, platform::WeakRef<HUDDamage> self);
    platform::Coroutine _exitCall;
};

}  // namespace UI
