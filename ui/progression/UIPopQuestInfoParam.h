#pragma once

#include <string>

#include "Tessary/Popup/UIBasePopupParamT.h"

// What the quest info popup ("OpenQuestInfo") is given: the quest whose slot was tapped.
class UIPopQuestInfoParam : public Tessary::UI::UIBasePopupParamT<UIPopQuestInfoParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopQuestInfo";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    static UIPopQuestInfoParam* Create(const std::string& questKey);
    using UIBasePopupParamT::Create;

    std::string questKey;

    void Initialize() override;
    void OnExit() override;
};
