#pragma once

#include <any>

#include "platform/engine/WeakRef.h"
#include "rules/RewardInfo.h"
#include "ui/hud/HUD.h"

namespace platform {
class Image;
}
class AnimationPlayer;

namespace UI {

class TMPText;

// A reward's plus amount popping over the sale floor; it ends itself when its clip has played.
class HUDPopReward : public HUD {
public:
    static constexpr const char* TEMPLATE = "HUDPopReward";
    struct Param {
        RewardInfo reward;
    };

    HUDPopReward() : HUD(false) { hudKind(Kind::PopReward); }

    // param: a Param. Anything else is logged and the element stays hidden until its view lets it go.
    void OnEnter(const std::any& param) override;
    void OnRefresh() override;
    void OnCompleteAnim() { OnExit(); }
    void OnShowReward() {}
    void OnExit() override;

    platform::WeakRef<platform::Image> imgIcon;
    platform::WeakRef<TMPText> txtAmount;
    Param _param;
    platform::WeakRef<AnimationPlayer> animPlayer;
};

}  // namespace UI
