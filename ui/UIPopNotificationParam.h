#pragma once

#include <string>

#include "Tessary/Popup/UIBasePopupParamT.h"

namespace UI {

// What the plain notice is given: its text, already in the player's language.
class UIPopNotificationParam : public Tessary::UI::UIBasePopupParamT<UIPopNotificationParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopNotification";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    static UIPopNotificationParam* Create(const std::string& contents);

    std::string contents;

    void Initialize() override;
    void OnExit() override;
};

}  // namespace UI
