#pragma once

#include <string>

#include "Tessary/Popup/UIBasePopupParamT.h"

namespace UI {

// A plain notice a caller shows; the text comes already localised.
class UIPopNotificationParam : public ::Tessary::UI::UIBasePopupParamT<UIPopNotificationParam> {
public:
    using Base = ::Tessary::UI::UIBasePopupParamT<UIPopNotificationParam>;
    static constexpr const char* POPUP_NAME = "UIPopNotification";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    // A pooled parameter holding the text.
    static UIPopNotificationParam* Create(const std::string& contents);
    using Base::Create;

    void Initialize() override;
    void OnExit() override;

    std::string contents;
};

}  // namespace UI
