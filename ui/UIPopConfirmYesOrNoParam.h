#pragma once

#include <string>

#include "Tessary/Popup/UIBasePopupParamT.h"

namespace UI {

// The yes/no question a caller asks; the text comes already localised. Callbacks are chained with the popup setters.
class UIPopConfirmYesOrNoParam : public ::Tessary::UI::UIBasePopupParamT<UIPopConfirmYesOrNoParam> {
public:
    using Base = ::Tessary::UI::UIBasePopupParamT<UIPopConfirmYesOrNoParam>;
    static constexpr const char* POPUP_NAME = "UIPopConfirmYesOrNo";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    // A pooled parameter holding the text.
    static UIPopConfirmYesOrNoParam* Create(const std::string& contents);
    using Base::Create;

    void Initialize() override;
    void OnExit() override;

    std::string contents;
};

}  // namespace UI
