#pragma once

#include <string>

#include "Tessary/Popup/UIBasePopupParamT.h"

// What the mini-game's result popup is given: the world whose mini-game ran and the golden nuts the run credited.
class UIPopMiniGameResultParam : public Tessary::UI::UIBasePopupParamT<UIPopMiniGameResultParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopMiniGameResult";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    static UIPopMiniGameResultParam* Create(const std::string& worldKey);
    using UIBasePopupParamT::Create;

    void Initialize() override;
    void OnExit() override;

    std::string worldKey;
    int goldenNutCount = 0;
};
