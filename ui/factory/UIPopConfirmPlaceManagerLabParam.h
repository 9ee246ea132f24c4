#pragma once

#include <string>

#include "Tessary/Popup/UIBasePopupParamT.h"

// The question before a manager sitting in a laboratory moves to another one (or is placed again in its own).
class UIPopConfirmPlaceManagerLabParam : public Tessary::UI::UIBasePopupParamT<UIPopConfirmPlaceManagerLabParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopConfirmPlaceManagerLab";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    static UIPopConfirmPlaceManagerLabParam* Create(const std::string& labKey, const std::string& manKey);

    const std::string& labKey() const { return _labKey; }
    const std::string& manKey() const { return _manKey; }

    void Initialize() override;
    void OnExit() override;

private:
    std::string _labKey;
    std::string _manKey;
};
