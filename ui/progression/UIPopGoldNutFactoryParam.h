#pragma once

#include "Tessary/Popup/UIBasePopupParamT.h"

// The gold nut factory popup ("OpenUIPopGoldNutFactory"): no fields of its own.
class UIPopGoldNutFactoryParam : public Tessary::UI::UIBasePopupParamT<UIPopGoldNutFactoryParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopGoldNutFactory";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    void Initialize() override;
    void OnExit() override;
};
