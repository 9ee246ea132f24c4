/*
 * Declares the param that opens the research list for a laboratory.
 */
#pragma once

#include <string>

#include "Tessary/Popup/UIBasePopupParamT.h"

// The research list of one laboratory.
class UIPopResearchListParam : public Tessary::UI::UIBasePopupParamT<UIPopResearchListParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopResearchList";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    static UIPopResearchListParam* Create(const std::string& labKey);

    // May be empty: the list state creates a param with an empty key when it finds none.
    std::string labKey;

    void Initialize() override;
    void OnExit() override;
};
