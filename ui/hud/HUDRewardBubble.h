#pragma once

#include <any>
#include <string>

#include "platform/engine/WeakRef.h"
#include "ui/hud/HUD.h"
#include "world/IHUDRewardBubble.h"

namespace platform {
class Animator;
class CanvasGroup;
class Image;
}  // namespace platform
class FocusObject;
struct RewardInfo;

namespace UI {

class SpriteToggler;
class TMPText;

// The pachinko floor's stacked reward: its icon and amount over a gauge, taken with a tap once a whole unit has
// stacked.
class HUDRewardBubble : public HUD, public IHUDRewardBubble {
public:
    static constexpr const char* TEMPLATE = "HUDRewardBubble";
    enum class State { Idle = 0, Recvable = 1 };

    HUDRewardBubble() : HUD(false) { hudKind(Kind::RewardBubble); }

    // param: the factory key (std::string). Anything else is logged and the bubble stays hidden.
    void OnEnter(const std::any& param) override;
    using HUD::Activate;
    void Activate(platform::Transform* holder) override { HUD::Activate(holder); }
    void OnRefresh() override;
    void Toggle(bool isOn) override;
    void OnTakeReward();
    void UpdateBar(float fillAmount, bool isAuto) override;
    void Flip(float pachinkoFlipX) override;
    void OnExit() override { HUD::OnExit(); }

    static const char* StateName(State state) { return state == State::Recvable ? "Recvable" : "Idle"; }
    State state() const { return _state; }

    platform::WeakRef<platform::CanvasGroup> cg;
    platform::WeakRef<platform::Image> icon;
    platform::WeakRef<TMPText> txtAmount;
    platform::WeakRef<platform::Transform> holderTr;
    std::string _facKey;
    platform::WeakRef<FocusObject> focusObject;
    platform::WeakRef<platform::Image> front;
    platform::WeakRef<platform::Animator> anim;
    platform::WeakRef<SpriteToggler> toggleRcvable;

private:
    RewardInfo Stacked() const;
    State _state = State::Idle;
};

}  // namespace UI
