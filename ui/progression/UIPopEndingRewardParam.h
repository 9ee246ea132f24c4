#pragma once

#include <string>

#include "Tessary/Popup/UIBasePopupParamT.h"

// What the ending reward is given: the last world, whose reward it is.
class UIPopEndingRewardParam : public Tessary::UI::UIBasePopupParamT<UIPopEndingRewardParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopEndingReward";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    static UIPopEndingRewardParam* Create(const std::string& worldKey);
    using UIBasePopupParamT::Create;

    std::string worldKey;

    void Initialize() override;
    void OnExit() override;
};
