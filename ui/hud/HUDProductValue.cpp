/*
 * Draws a reward's icon and plus amount, and switches an animator between an idle and a show
 * state. OnEnter draws the starting amount, and OnValueChanged later writes new ones straight to
 * the text.
 */
#include "ui/hud/HUDProductValue.h"

#include "Tessary/BigNum/BigNumEx.h"
#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Animator.h"
#include "ui/UISprite.h"
#include "ui/text/TMPText.h"

namespace UI {

void HUDProductValue::OnEnter(const std::any& param) {
    HUD::OnEnter(param);
    const Param* p = std::any_cast<Param>(&param);
    if (p == nullptr) {
        LogEx::E(Log::to, "HUDProductValue needs its Param as its parameter");
        _param = Param{};
        gameObject()->SetActive(false);
        return;
    }
    // Undoes the hiding above when the same object is entered again with a good parameter.
    gameObject()->SetActive(true);
    _param = *p;
    OnRefresh();
    Play(State::Idle);
}

void HUDProductValue::OnRefresh() {
    if (_param.reward.key.empty()) return;
    UISprite::Set(imgIcon.get(), _param.reward.GetSprite());
    if (TMPText* text = txtAmount.get()) text->text(Tessary::BigNumEx::ToPlus(_param.reward.amount));
}

void HUDProductValue::Play(State state) {
    if (platform::Animator* a = anim.get()) a->Play(StateName(state));
}

void HUDProductValue::OnValueChanged(const Tessary::BigNum& value) {
    Play(State::Show);
    // Only the text takes the new value; _param keeps the amount given on entry.
    if (TMPText* text = txtAmount.get()) text->SetText(Tessary::BigNumEx::ToPlus(value), UIText::Option::PlayAniOnChanged);
}

}  // namespace UI
