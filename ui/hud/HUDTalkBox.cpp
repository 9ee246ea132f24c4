/*
 * Runs a spoken line as a chain: Play starts a text tween, the tween's completion starts the
 * ExitAfter coroutine, and that calls OnExit, which runs the caller's callback, sends the
 * completion message to both managers and hands over to HUD::OnExit. Tween and coroutine reach the
 * box through weak references, so a box that is gone is left alone.
 */
#include "ui/hud/HUDTalkBox.h"

#include <algorithm>
#include <utility>

#include "Tessary/Event/EventStateManager.h"
#include "Tessary/State/GameStateManager.h"
#include "platform/engine/Utf8.h"
#include "platform/engine/YieldInstruction.h"
#include "platform/tween/Ease.h"
#include "ui/text/TMPText.h"

namespace UI {

float HUDTalkBox::TypingTime(const std::string& str, float tickRatio) {
    std::u32string points;
    // When decoding fails, the byte count stands in. Ten characters at ratio 1 take 0.6 s; 40
    // would take 2.4 s and are cut to 2.
    const size_t length = platform::Utf8::Decode(str, points) ? points.size() : str.size();
    return std::min(static_cast<float>(length) * TICK * tickRatio, MAX_TALK_DURATION);
}

void HUDTalkBox::StopTyping() {
    if (_tweenText.IsActive()) _tweenText.Kill();
    _tweenText = platform::Tweener();
    if (TMPText* text = txtMsg.get()) text->text("");
}

void HUDTalkBox::Play(const std::string& str, float spdRatio, std::function<void()> onExit) {
    StopTyping();
    // An exit still pending from the previous line would close the box in the middle of this one.
    StopCoroutine(_exitCall);
    _exitCall = {};
    _onExit = std::move(onExit);
    TMPText* text = txtMsg.get();
    if (text == nullptr) return;
    _tweenText = text->DOText(str, TypingTime(str, spdRatio), true);
    _tweenText.SetEase(platform::Ease::Linear);
    _tweenText.OnComplete([self = platform::WeakRef<HUDTalkBox>(this)] {
        HUDTalkBox* box = self.get();
        if (box == nullptr) return;
        box->_exitCall = box->StartCoroutine(ExitAfter(END_DURATION, self));
    });
}

platform::Routine HUDTalkBox::ExitAfter(float seconds, platform::WeakRef<HUDTalkBox> self) {
    co_yield platform::WaitForSeconds(seconds);
    if (HUDTalkBox* box = self.get()) box->OnExit();
}

void HUDTalkBox::Rewind() { StopTyping(); }

void HUDTalkBox::OnExit() {
    // Taken first: what it runs may start another line on this box.
    const std::function<void()> onExit = std::exchange(_onExit, nullptr);
    if (onExit) onExit();
    Tessary::GameStateManager::Send("OnCompleteManagerTalk");
    Tessary::EventStateManager::Send("OnCompleteManagerTalk");
    StopCoroutine(_exitCall);
    _exitCall = {};
    StopTyping();
    HUD::OnExit();
}

}  // namespace UI
