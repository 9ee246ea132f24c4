#pragma once

#include <vector>

#include "Tessary/BigNum/BigNum.h"
#include "platform/engine/WeakRef.h"
#include "platform/render/Color.h"
#include "ui/rush/UIGoldRushStateBase.h"
#include "ui/widget/SliderDropPair.h"

namespace platform {
class Image;
class Slider;
}  // namespace platform

namespace UI {

class UIText;

// The battle: the clock runs down from "RUSH_GOLD_BATTLETIME", the level counter follows the junk destroyed, the
// two-layer hit-point bar drops (the middle layer trailing the front) over the colours of its level, and the hammer
// counter counts the pickups that arrive. The battle ends once, by the clock or at the last level, with the result.
class UIGoldRushStart : public UIGoldRushStateBase {
public:
    static constexpr const char* BGM = "Sound_BGM_GoldRushBattle";
    static constexpr float FRONT_DROP_TIME = 0.5f;
    static constexpr float MIDDLE_DROP_TIME = 0.3f;
    static constexpr float DESTROY_DROP_TIME = 0.5f;
    static constexpr float HIT_DROP_TIME = 1.0f;

    platform::WeakRef<platform::Slider> time;
    float curTime = 0.0f;
    platform::WeakRef<UIText> txtLv;
    int junkCount = 1;
    int goldHammerCount = 0;
    platform::WeakRef<UIText> txtGoldHammer;
    platform::WeakRef<platform::Slider> front;
    platform::WeakRef<platform::Slider> middle;
    SliderDropPair hpDrop;
    platform::WeakRef<platform::Image> imgFrontGauge;
    platform::WeakRef<platform::Image> imgBackGauge;
    std::vector<platform::Color> HpColor;
    platform::WeakRef<UIText> txtJunkHPBar;

    // "RUSH_GOLD_BATTLETIME", in seconds.
    static float intervalTime();

    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override;
    void OnEvent(Tessary::EventMessage* msg) override;

    void OnRefreshJunkHpBar(const Tessary::BigNum& cur, const Tessary::BigNum& max, int levelIdx);
    // Both layers to value over duration, each from where its last drop was headed.
    void UpdateBar(float value, float duration);
    void FillBar();
    void UpdateValue(const Tessary::BigNum& cur, const Tessary::BigNum& max, float duration);
    // The front takes the level's colour and the back the next one's, so a bar runs down over the next level.
    void ChangeGaugeColor(int levelIdx);
    // The clock ran out or the last level fell: the result of the level reached; only the first call counts.
    void EndBattle();

private:
    void SetLevelText(int level);
    bool IsBattleRunning() const;
};

}  // namespace UI
