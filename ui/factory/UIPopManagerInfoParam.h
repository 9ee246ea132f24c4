#pragma once

#include <string>

#include "Tessary/Popup/UIBasePopupParamT.h"

// What the manager info popup ("OpenManagerLvUp") is given: the manager it shows.
class UIPopManagerInfoParam : public Tessary::UI::UIBasePopupParamT<UIPopManagerInfoParam> {
public:
    using Base = Tessary::UI::UIBasePopupParamT<UIPopManagerInfoParam>;
    static constexpr const char* POPUP_NAME = "UIPopManagerInfo";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    static UIPopManagerInfoParam* Create(const std::string& key);
    using Base::Create;

    void Initialize() override;
    void OnExit() override;

    std::string managerKey;
};
