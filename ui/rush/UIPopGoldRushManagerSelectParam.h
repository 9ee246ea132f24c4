#pragma once

#include "Tessary/Popup/UIBasePopupParamT.h"

// The gold rush's manager seats ("OpenPopRushManagerSelect"): nothing to give but where it opens.
class UIPopGoldRushManagerSelectParam : public Tessary::UI::UIBasePopupParamT<UIPopGoldRushManagerSelectParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopGoldRushManagerSelect";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    void Initialize() override;
    void OnExit() override;
};
