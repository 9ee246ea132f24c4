#pragma once

#include <string>

#include "Tessary/Popup/UIBasePopupParamT.h"

// What the event guide popup ("OpenUIPopEventGuide") shows: one help text.
class UIPopEventGuideParam : public Tessary::UI::UIBasePopupParamT<UIPopEventGuideParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopEventGuide";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    static UIPopEventGuideParam* Create(const std::string& decs);

    void Initialize() override;
    void OnExit() override;

    // Already in the player's language.
    std::string decs;
};
