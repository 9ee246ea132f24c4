#pragma once

#include "platform/engine/WeakRef.h"
#include "ui/rush/UIGoldRushStateBase.h"

class AnimationPlayer;

namespace UI {

class UIText;

// The countdown before a battle: "3", "2", "1" and the start word, one run of the count clip each. The clip calls
// OnPlaySound as each count shows and AnimComplete at its end; after the start word the battle begins.
class UIGoldRushTimer : public UIGoldRushStateBase {
public:
    static constexpr const char* CLIP = "UIGoldRushTimer";
    static constexpr int COUNT_FROM = 3;

    int animStringIdx = COUNT_FROM;
    platform::WeakRef<UIText> txtCount;
    platform::WeakRef<AnimationPlayer> anim;

    void OnEnter() override;
    void OnExit() override;

    // Clip events.
    void OnPlaySound();
    void AnimComplete();
    // Makes the clip events find this screen; templates carrying it call it once.
    static void RegisterMessages();

private:
    void Play();
};

}  // namespace UI
