#pragma once

#include "Tessary/Popup/UIBasePopupParamT.h"

// What the title hands to the "UIPopTerms" popup: the popup root of the current scene and its close callback.
class UIPopTermsParam : public Tessary::UI::UIBasePopupParamT<UIPopTermsParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopTerms";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    void Initialize() override;
    void OnExit() override;
    void SetCloseCallback(Tessary::UI::PopupCallback::Handler callback) { onCloseCallback = std::move(callback); }
};
