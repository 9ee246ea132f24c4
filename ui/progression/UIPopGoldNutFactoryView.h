#pragma once

#include "platform/engine/WeakRef.h"
#include "ui/UIPopupViewT.h"
#include "ui/progression/UIPopGoldNutFactoryModel.h"

namespace platform {
class ParticleSystem;
class Transform;
}  // namespace platform
namespace UI {
class Toggler;
class UINoti;
class UIText;
}  // namespace UI

// Golden nuts spent on the profit level, and the missing nuts of earlier mini-games won back by an advert.
class UIPopGoldNutFactoryView : public UI::UIPopupViewT<UIPopGoldNutFactoryModel> {
public:
    enum class State { None = 0, NoMissingNut = 1, AdCoolTime = 2, AdPossible = 3 };

    static constexpr const char* AD_PRODUCT = "Shop_Main_ADS_MissingGoldNut_1";
    static constexpr const char* REWARD_KEY = "Reward_Asset_GoldNut";
    // The once-a-second look at the advert's cool-down, named after its method.
    static constexpr const char* AD_TIMER = "OnRefreshADLeftTime";
    static constexpr float AD_TIMER_PERIOD = 1.0f;

    platform::WeakRef<UI::UIText> txtProfitLV;
    platform::WeakRef<UI::UIText> txtCurProfitEffectVal;
    platform::WeakRef<UI::UIText> txtNextProfitEffecVal;
    platform::WeakRef<UI::UIText> goldenNutCount;
    platform::WeakRef<UI::UIText> txtMissingGoldNut;
    platform::WeakRef<UI::UIText> txtLeftTime;
    platform::WeakRef<UI::UIText> txtMinigameProfitCurVal;
    platform::WeakRef<UI::UIText> txtMinigameProfitNextVal;
    platform::WeakRef<UI::Toggler> missingNutToggler;
    platform::WeakRef<UI::Toggler> btnRVToggler;
    platform::WeakRef<UI::Toggler> lvUpButtonGrayToggler;
    platform::WeakRef<UI::UINoti> UINoti;
    platform::WeakRef<platform::ParticleSystem> fxProfitLvUp;
    platform::WeakRef<platform::Transform> goldNutRewardObjectStartFromAd;
    platform::WeakRef<platform::Transform> goldNutRewardObjectTarget;

    State _state = State::None;

    void OnEnter(UIPopGoldNutFactoryModel* model) override;
    void OnExit() override;
    void OnRefresh() override;

    State GetState() const;
    static bool HasMissingGoldNut();
    // min(n, the per-advert cap).
    static int CalcMissingGoldNutAdReward(int n);
    // std::out_of_range naming "state" for a value outside State.
    void Transition(State state);
    void OnRefreshADLeftTime();

    void OnClickBtn();
    void OnBtnAd();
};
