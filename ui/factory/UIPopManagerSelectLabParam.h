/*
 * Carries one laboratory key to the popup, with the name and path constants that Initialize copies
 * into the base fields; a new key goes in through Create.
 */
#pragma once

#include <string>

#include "Tessary/Popup/UIBasePopupParamT.h"

// The manager choice for one laboratory's running research.
class UIPopManagerSelectLabParam : public Tessary::UI::UIBasePopupParamT<UIPopManagerSelectLabParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopManagerSelectLab";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    static UIPopManagerSelectLabParam* Create(const std::string& labKey);

    std::string labKey;

    void Initialize() override;
    void OnExit() override;
};
