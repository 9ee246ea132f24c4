#pragma once

#include <string>

#include "Tessary/Popup/UIBasePopupParamT.h"

// What the gacha odds popup ("OpenUIPopGachaInfo") is given: the Reward key of the gacha.
class UIPopGachaInfoParam : public Tessary::UI::UIBasePopupParamT<UIPopGachaInfoParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopGachaInfo";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    static UIPopGachaInfoParam* Create(const std::string& key);

    void Initialize() override;
    void OnExit() override;

    std::string key;
};
