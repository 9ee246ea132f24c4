#pragma once

#include <any>
#include <string_view>

#include "platform/engine/WeakRef.h"
#include "rules/RewardInfo.h"
#include "ui/hud/HUD.h"
#include "world/IHUDProductValue.h"

namespace platform {
class Animator;
class Image;
}  // namespace platform

namespace UI {

class TMPText;

// The value label over a product: the reward's icon and a plus amount that pops when it changes.
class HUDProductValue : public HUD, public IHUDProductValue {
public:
    static constexpr const char* TEMPLATE = "HUDProductValue";
    enum class State { Idle = 0, Show = 1 };
    struct Param {
        RewardInfo reward;
    };

    HUDProductValue() : HUD(false) { hudKind(Kind::ProductValue); }

    // param: a Param. Anything else is logged and the label stays hidden.
    void OnEnter(const std::any& param) override;
    using HUD::Activate;
    void Activate(platform::Transform* holder) override { HUD::Activate(holder); }
    void OnRefresh() override;
    void Play(State state);
    void OnValueChanged(const Tessary::BigNum& value) override;
    void OnExit() override { HUD::OnExit(); }

    static std::string_view StateName(State state) { return state == State::Show ? "Show" : "Idle"; }

    platform::WeakRef<platform::Image> imgIcon;
    platform::WeakRef<TMPText> txtAmount;
    platform::WeakRef<platform::Animator> anim;
    Param _param;
};

}  // namespace UI
