#pragma once

#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"
#include "ui/UIPopupViewT.h"
#include "ui/rush/UIPopGoldRushResultModel.h"

class AnimationPlayer;
class SleepRec;
namespace platform {
class GameObject;
class Transform;
}  // namespace platform
namespace UI {
class UIText;
}

// The end of a gold rush battle: the best level from before it, the level reached, and the hammers counted up,
// paid on its button. The opening clip calls OnActivateBest (the best mark) and OnCountingHammer (the count).
// While it stands, going to the background or quitting pays the hammers too, so closing the game there loses
// nothing; they are never paid twice.
class UIPopGoldRushResultView : public UI::UIPopupViewT<UIPopGoldRushResultModel> {
public:
    static constexpr const char* REWARD_KEY = "Reward_Asset_GoldHammer";
    static constexpr const char* SOUND_END = "Sound_Sfx_Minigame_End";
    static constexpr const char* SOUND_BEST = "Sound_Sfx_Minigame_Perfect";
    // The whole count lasts this long, however many hammers.
    static constexpr float COUNT_SEC = 0.5f;

    platform::WeakRef<UI::UIText> txtHight;
    platform::WeakRef<UI::UIText> txtCur;
    platform::WeakRef<UI::UIText> txtHammer;
    platform::WeakRef<platform::GameObject> imgBest;
    platform::WeakRef<platform::Transform> hammerTr;
    platform::WeakRef<AnimationPlayer> anim;
    platform::Coroutine count;

    void OnEnter(UIPopGoldRushResultModel* model) override;
    void OnExit() override;
    void OnRefresh() override;

    // Clip events.
    void OnActivateBest();
    void OnCountingHammer();
    // The receive button.
    void OnBtnClick();

    int curLv() const;
    int goldHammer() const;
    // The stored best level as it was when the popup opened.
    int bestBefore() const { return _bestBefore; }
    bool paid() const { return _paid; }

    // Names the clip events for by-name messages; the template calls it.
    static void RegisterMessages();

private:
    void Pay();
    void OnSleepIn(const SleepRec& rec);
    static platform::Routine Counting(platform::WeakRef<UIPopGoldRushResultView> self, int total);
    static void PlayAtBuilding(const char* key);

    int _bestBefore = 0;
    bool _paid = false;
    bool _received = false;
};
