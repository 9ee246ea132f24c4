#pragma once

#include <string>

#include "Tessary/Popup/UIBasePopupParamT.h"

// What the mini-game's play popup is given: the world whose mini-game runs, and the nuts that have reached its
// counter so far.
class UIPopMiniGamePlayParam : public Tessary::UI::UIBasePopupParamT<UIPopMiniGamePlayParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopMiniGamePlay";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    static UIPopMiniGamePlayParam* Create(const std::string& worldKey);
    using UIBasePopupParamT::Create;

    void Initialize() override;
    void OnExit() override;

    std::string worldKey;
    int curGetNut = 0;
};
