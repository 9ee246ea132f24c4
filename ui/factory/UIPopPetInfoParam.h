#pragma once

#include <string>

#include "Tessary/Popup/UIBasePopupParamT.h"

// What the pet info popup ("OpenUIPopPetInfo") is given: the pet it shows.
class UIPopPetInfoParam : public Tessary::UI::UIBasePopupParamT<UIPopPetInfoParam> {
public:
    using Base = Tessary::UI::UIBasePopupParamT<UIPopPetInfoParam>;
    static constexpr const char* POPUP_NAME = "UIPopPetInfo";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    static UIPopPetInfoParam* Create(const std::string& petKey);
    using Base::Create;

    void Initialize() override;
    void OnExit() override;

    std::string petKey;
};
