#pragma once

#include "Tessary/Popup/UIBasePopupParamT.h"

// The mini-game's start panel takes nothing: its state makes an empty one.
class UIPopMiniGameStarterParam : public Tessary::UI::UIBasePopupParamT<UIPopMiniGameStarterParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopMiniGameStarter";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    void Initialize() override;
    void OnExit() override;
};
