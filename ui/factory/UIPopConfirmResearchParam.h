#pragma once

#include <string>

#include "Tessary/Popup/UIBasePopupParamT.h"

// The question before a research starts in a laboratory; its confirm action runs once the research starts (or
// turns out to be finished already).
class UIPopConfirmResearchParam : public Tessary::UI::UIBasePopupParamT<UIPopConfirmResearchParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopConfirmResearch";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    static UIPopConfirmResearchParam* Create(const std::string& labKey, const std::string& resKey);

    std::string labKey;
    std::string resKey;

    void Initialize() override;
    void OnExit() override;
};
