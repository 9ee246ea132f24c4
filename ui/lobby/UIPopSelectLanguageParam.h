#pragma once

#include <string>

#include "Tessary/Popup/UIBasePopupParamT.h"

// The language choice: no fields of its own.
class UIPopSelectLanguageParam : public Tessary::UI::UIBasePopupParamT<UIPopSelectLanguageParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopSelectLanguage";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    void Initialize() override;
    void OnExit() override;
};
