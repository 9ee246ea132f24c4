#pragma once

#include <string>

#include "Tessary/Popup/UIBasePopupParamT.h"

// What the world map popup is given: what it shows and the world it shows (the world reached, for a travel).
class UIPopWorldMapRenewalParam : public Tessary::UI::UIBasePopupParamT<UIPopWorldMapRenewalParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopWorldMapRenewal";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    // What the map shows: the player's world as it stands, the walk to the next world within a chapter, or the
    // hand-over to a new chapter.
    enum class ShowType { Current = 0, NextWorld = 1, NextChapter = 2 };

    static UIPopWorldMapRenewalParam* Create(ShowType type, const std::string& worldKey);
    using UIBasePopupParamT::Create;

    ShowType showType = ShowType::NextWorld;
    std::string worldKey;

    void Initialize() override;
    void OnExit() override;
};
