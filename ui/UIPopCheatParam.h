#pragma once

#include "Tessary/Popup/UIBasePopupParamT.h"

namespace UI {

// The developer cheat menu; it carries nothing but the popup's own settings.
class UIPopCheatParam : public ::Tessary::UI::UIBasePopupParamT<UIPopCheatParam> {
public:
    using Base = ::Tessary::UI::UIBasePopupParamT<UIPopCheatParam>;
    static constexpr const char* POPUP_NAME = "UIPopCheat";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    // The menu opens only while the game configuration's Cheat switch is on; otherwise one warning.
    static bool Allowed();

    void Initialize() override;
    void OnExit() override;
};

}  // namespace UI
