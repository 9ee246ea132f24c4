#pragma once

#include <string>

#include "Tessary/Popup/UIBasePopupParamT.h"
#include "ui/progression/UIPopWorldMapRenewalParam.h"

// What the earlier world map was given: what it shows and the world it shows.
class UIPopWorldMapParam : public Tessary::UI::UIBasePopupParamT<UIPopWorldMapParam> {
public:
    using ShowType = UIPopWorldMapRenewalParam::ShowType;
    static constexpr const char* POPUP_NAME = "UIPopWorldMap";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    static UIPopWorldMapParam* Create(ShowType type, const std::string& worldKey);
    using UIBasePopupParamT::Create;

    ShowType showType = ShowType::Current;
    std::string worldKey;

    void Initialize() override;
    void OnExit() override;
};
