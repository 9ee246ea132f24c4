/*
 * Declares the param of a research announcement, holding what its view reads.
 */
#pragma once

#include <string>

#include "Tessary/Popup/UIBasePopupParamT.h"

// A research announced: discovered or completed, under its title.
class UIPopResearchCompleteParam : public Tessary::UI::UIBasePopupParamT<UIPopResearchCompleteParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopResearchAlarm";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    static UIPopResearchCompleteParam* Create(const std::string& resKey, const std::string& title);

    // Key into the research table; for a key without a row the view sets the title alone.
    std::string resKey;
    std::string txtTitle;

    void Initialize() override;
    void OnExit() override;
};
