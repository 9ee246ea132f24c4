#include "ui/hud/HUDDamage.h"

#include "core/Rands.h"
#include "flow/WorldHolder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/YieldInstruction.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenRegistry.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Label.h"

namespace UI {

const platform::Color HUDDamage::YELLOW{1.0f, 0.92156863f, 0.015686275f, 1.0f};

HUDDamage* HUDDamage::Spawn(const platform::Vector3& pos, const std::string& dmgTxt, const platform::Color& col) {
    if (!PoolManager::IsValid()) return nullptr;
    const WorldHolder* world = WorldHolder::In();
    platform::Transform* parent = world != nullptr && world->worldHud ? world->worldHud.get() : HudHolder();
    auto* damage = PoolManager::Spawn<HUDDamage>(TEMPLATE, PoolName::HUD, parent);
    if (damage == nullptr) return nullptr;
    damage->OnEnter(std::any());
    damage->Activate(pos);
    damage->ShowDamage(dmgTxt, col);
    return damage;
}

void HUDDamage::OnGenerate() {
    platform::Transform* moving = holder.get();
    if (moving != nullptr) {
        const platform::Vector3 end(Rands::Range(-2.0f, 2.0f), Rands::Range(1.0f, 2.0f), 0.0f);
        jumpTween = platform::TweenRegistry::NewSequence();
        jumpTween.Append(platform::TweenShortcuts::LocalJump(moving, end, Rands::Range(1.0f, 2.0f), 1, animTime))
            .SetAutoKill(false)
            .Pause();
    }
    if (platform::Label* label = txtDmg.get()) {
        fadeTween = platform::TweenShortcuts::Fade(label, 0.0f, animTime * 0.5f)
                        .SetEase(platform::Ease::InCirc)
                        .SetAutoKill(false);
        fadeTween.Pause();
    }
}

void HUDDamage::Activate(const platform::Vector3& pos) {
    HUD::Activate(pos);
    localScale(platform::Vector3(1, 1, 1));
    if (platform::Transform* moving = holder.get()) moving->localPosition(platform::Vector3(0, 0, 0));
    StopCoroutine(_exitCall);
    _exitCall = StartCoroutine(ExitAfter(animTime, platform::WeakRef<HUDDamage>(this)));
}

platform::Routine HUDDamage::ExitAfter(float seconds, platform::WeakRef<HUDDamage> self) {
    co_yield platform::WaitForSeconds(seconds);
    if (HUDDamage* damage = self.get()) damage->OnExit();
}

void HUDDamage::ShowDamage(const std::string& text, const platform::Color& col) {
    _text = text;
    if (platform::Label* label = txtDmg.get()) {
        label->text(text);
        label->color(col);
    }
    jumpTween.Restart();
    fadeTween.Restart();
}

void HUDDamage::OnRefresh() {
    if (platform::Label* label = txtDmg.get()) label->text(_text);
}

void HUDDamage::OnExit() {
    jumpTween.Pause();
    fadeTween.Pause();
    StopCoroutine(_exitCall);
    _exitCall = {};
    HUD::OnExit();
}

void HUDDamage::OnDestroy() {
    jumpTween.Kill(true);
    fadeTween.Kill(true);
    HUD::OnDestroy();
}

}  // namespace UI
