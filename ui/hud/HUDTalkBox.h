#pragma once

#include <functional>
#include <string>

#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"
#include "platform/tween/Tween.h"
#include "ui/hud/HUD.h"
#include "world/IHUDTalkBox.h"

namespace UI {

class TMPText;

// A manager's speech bubble: types its line, then closes itself a moment after the typing ends.
class HUDTalkBox : public HUD, public IHUDTalkBox {
public:
    static constexpr const char* TEMPLATE = "HUDTalkBox";
    static constexpr float TICK = 0.06f;
    static constexpr float MAX_TALK_DURATION = 2.0f;
    static constexpr float END_DURATION = 2.0f;

    HUDTalkBox() : HUD(false) { hudKind(Kind::TalkBox); }

    // How long a line types: TICK per character (code point, not byte) at the ratio, at most MAX_TALK_DURATION.
    static float TypingTime(const std::string& str, float tickRatio);

    void Follow(platform::Transform* target) override { HUD::Activate(target); }
    void Play(const std::string& text, float spdRatio, std::function<void()> onExit) override;
    void Rewind();
    void OnExit() override;

    platform::WeakRef<TMPText> txtMsg;

private:
    static platform::Routine ExitAfter(float seconds, platform::WeakRef<HUDTalkBox> self);
    void StopTyping();
    platform::Tweener _tweenText;
    std::function<void()> _onExit;
    platform::Coroutine _exitCall;
};

}  // namespace UI
