/*
 * Shows a reward's icon and plus amount while one animation clip runs, then exits through the
 * callback set in OnEnter.
 */
#include "ui/hud/HUDPopReward.h"

#include "Tessary/BigNum/BigNumEx.h"
#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "ui/UISprite.h"
#include "ui/text/TMPText.h"
#include "world/AnimationPlayer.h"

namespace UI {

void HUDPopReward::OnEnter(const std::any& param) {
    HUD::OnEnter(param);
    const Param* p = ParamOf<Param>(param, "HUDPopReward needs its Param as its parameter");
    _param = p != nullptr ? *p : Param{};
    if (p == nullptr) return;
    AnimationPlayer* player = animPlayer.get();
    if (player != nullptr) {
        // The callback holds a weak reference, so a clip that finishes after this element is
        // destroyed finds null and does nothing.
        player->OnPlay([self = platform::WeakRef<HUDPopReward>(this)] {
            if (HUDPopReward* pop = self.get()) pop->OnCompleteAnim();
        });
    }
    // Without a clip to play nothing would ever end it, and every sale would leave one behind.
    if (player == nullptr || !player->IsPlaying()) {
        LogEx::E(Log::to, "HUDPopReward has no clip to play; it ends at once");
        OnCompleteAnim();
        // OnCompleteAnim has already run OnExit here, so the drawing below must not follow.
        return;
    }
    OnRefresh();
}

void HUDPopReward::OnRefresh() {
    // An empty key is what a failed entry leaves in _param, and it draws nothing.
    if (_param.reward.key.empty()) return;
    UISprite::Set(imgIcon.get(), _param.reward.GetSprite());
    if (TMPText* text = txtAmount.get()) text->text(Tessary::BigNumEx::ToPlus(_param.reward.amount));
}

void HUDPopReward::OnExit() {
    if (AnimationPlayer* player = animPlayer.get()) player->OnStop();
    HUD::OnExit();
}

}  // namespace UI
