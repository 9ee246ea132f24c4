#pragma once

#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "Tessary/Popup/UIBasePopupParamT.h"

// What a world-entry reward popup is given: the reward it shows. The world start pays the entry rewards together
// once the last of them has closed (Logic_World.ReceiveWorldEnterReward), so the popup grants nothing itself.
class UIPopNewWorldRewardParam : public Tessary::UI::UIBasePopupParamT<UIPopNewWorldRewardParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopNewWorldReward";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    static UIPopNewWorldRewardParam* Create(const std::string& rewardKey, const Tessary::BigNum& amount);
    using UIBasePopupParamT::Create;

    std::string rewardKey;
    Tessary::BigNum amount;

    void Initialize() override;
    void OnExit() override;
};
