#pragma once

#include <string>

#include "Tessary/Popup/UIBasePopupParamT.h"

// The question before a manager placed elsewhere moves to the open factory ("OpenConfirmPlaceManager").
class UIPopConfirmPlaceManagerParam : public Tessary::UI::UIBasePopupParamT<UIPopConfirmPlaceManagerParam> {
public:
    using Base = Tessary::UI::UIBasePopupParamT<UIPopConfirmPlaceManagerParam>;
    static constexpr const char* POPUP_NAME = "UIPopConfirmPlaceManager";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    static UIPopConfirmPlaceManagerParam* Create(const std::string& manKey);
    using Base::Create;

    void Initialize() override;
    void OnExit() override;

    std::string manKey;
};
