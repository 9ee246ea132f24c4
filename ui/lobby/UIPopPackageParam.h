#pragma once

#include <string>

#include "Tessary/Popup/UIBasePopupParamT.h"

// What the package offer is given: the shop product offered. It opens above the popups.
class UIPopPackageParam : public Tessary::UI::UIBasePopupParamT<UIPopPackageParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopPackage";
    static constexpr const char* POPUP_PATH = "UI/Popup/Package/";

    static UIPopPackageParam* Create(const std::string& productKey);

    std::string productKey;

    void Initialize() override;
    void OnExit() override;
};
