#pragma once

#include <string>

#include "Tessary/Popup/UIBasePopupParamT.h"

// The settings: no fields of its own.
class UIPopSettingParam : public Tessary::UI::UIBasePopupParamT<UIPopSettingParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopSetting";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    void Initialize() override;
    void OnExit() override;
};
