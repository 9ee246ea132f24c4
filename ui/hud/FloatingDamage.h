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

// A damage number that jumps off the hit point, fades and ends itself after animTime. Its motions are made once
// per pooled copy and replayed, so a copy always jumps the same way; the kinds choose the jump.
class FloatingDamage : public HUD, public Tessary::IPooler {
public:
    static const platform::Color YELLOW;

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
    // The jump's end: x from -spreadX to spreadX, y from minY to maxY; its power from minPower to maxPower.
    struct Jump {
        float spreadX;
        float minY;
        float maxY;
        float minPower;
        float maxPower;
    };
    FloatingDamage() : HUD(false) { hudKind(Kind::Damage); }
    // A copy of `name` from the HUD pool under `parent`, entered, placed at pos and showing the text.
    template <class T>
    static T* SpawnUnder(const char* name, platform::Transform* parent, const platform::Vector3& pos,
                         const std::string& dmgTxt, const platform::Color& col) {
        if (!PoolManager::IsValid()) return nullptr;
        T* damage = PoolManager::Spawn<T>(name, PoolName::HUD, parent);
        if (damage == nullptr) return nullptr;
        damage->OnEnter(std::any());
        damage->Activate(pos);
        damage->ShowDamage(dmgTxt, col);
        return damage;
    }
    // Makes both motions paused and kept; `grow` adds a springy growth to 1.5 over the first half of the jump.
    void MakeMotions(const Jump& jump, bool grow);
    // Kills both motions, completed or not, when the copy is destroyed.
    void KillMotions(bool complete);

private:
    static platform::Routine ExitAfter(float seconds, platform::WeakRef<FloatingDamage> self);
    platform::Coroutine _exitCall;
};

}  // namespace UI
