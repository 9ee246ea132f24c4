#pragma once

#include <string>

#include "Tessary/Popup/UIBasePopupParamT.h"

// What the world-map travel popup is given: how it travels and the world reached.
class UIPopWorldMapRenewalParam : public Tessary::UI::UIBasePopupParamT<UIPopWorldMapRenewalParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopWorldMapRenewal";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    // How the map travels: within a chapter, or on to a new chapter.
    enum class ShowType { NextWorld = 1, NextChapter = 2 };

    static UIPopWorldMapRenewalParam* Create(ShowType type, const std::string& worldKey);

    ShowType showType = ShowType::NextWorld;
    std::string worldKey;

    void Initialize() override;
    void OnExit() override;
};
