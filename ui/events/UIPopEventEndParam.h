#pragma once

#include "Tessary/Popup/UIBasePopupParamT.h"

// The event-end popup ("CLOSE_EVENT_PASS") is opened without anything of its own.
class UIPopEventEndParam : public Tessary::UI::UIBasePopupParamT<UIPopEventEndParam> {
public:
    using Base = Tessary::UI::UIBasePopupParamT<UIPopEventEndParam>;
    static constexpr const char* POPUP_NAME = "UIPopEventEnd";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    static UIPopEventEndParam* Create() { return UIBasePopupParamT::Create(); }

    void Initialize() override;
    void OnExit() override;
};
