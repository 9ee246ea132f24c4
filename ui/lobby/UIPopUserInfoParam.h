#pragma once

#include <string>

#include "Tessary/Popup/UIBasePopupParamT.h"

// The player's profile: no fields of its own.
class UIPopUserInfoParam : public Tessary::UI::UIBasePopupParamT<UIPopUserInfoParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopUserInfo";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    void Initialize() override;
    void OnExit() override;
};
