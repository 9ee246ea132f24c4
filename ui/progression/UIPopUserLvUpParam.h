#pragma once

#include <string>

#include "Tessary/Popup/UIBasePopupParamT.h"

// What the player level-up popup is given: its root and callbacks only.
class UIPopUserLvUpParam : public Tessary::UI::UIBasePopupParamT<UIPopUserLvUpParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopUserLvUp";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    void Initialize() override;
    void OnExit() override;
};
