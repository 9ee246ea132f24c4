#pragma once

#include <string>

#include "Tessary/Popup/UIBasePopupParamT.h"

// What the warning is given: its text, already in the player's language, and the opener's confirm and cancel actions.
class UIPopWarningParam : public Tessary::UI::UIBasePopupParamT<UIPopWarningParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopWarning";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    static UIPopWarningParam* Create(const std::string& contents);

    std::string contents;

    void Initialize() override;
    void OnExit() override;
};
