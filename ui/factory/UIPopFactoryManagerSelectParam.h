#pragma once

#include <string>

#include "Tessary/Popup/UIBasePopupParamT.h"

// What the manager placement popup ("OpenUIPopFactoryManagerSelect") is given: the factory whose slots it fills.
class UIPopFactoryManagerSelectParam : public Tessary::UI::UIBasePopupParamT<UIPopFactoryManagerSelectParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopFactoryManagerSelect";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    static UIPopFactoryManagerSelectParam* Create(const std::string& facKey);

    void Initialize() override;
    void OnExit() override;

    std::string facKey;
};
