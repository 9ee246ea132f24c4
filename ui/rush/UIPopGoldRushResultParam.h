#pragma once

#include "Tessary/Popup/UIBasePopupParamT.h"

// What the gold rush result ("OpenPopGoldRushResult") is given: the level the battle reached and its hammers,
// both frozen when the battle ended.
class UIPopGoldRushResultParam : public Tessary::UI::UIBasePopupParamT<UIPopGoldRushResultParam> {
public:
    using Base = Tessary::UI::UIBasePopupParamT<UIPopGoldRushResultParam>;
    static constexpr const char* POPUP_NAME = "UIPopGoldRushResult";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    // A pooled parameter with the level and the battle's hammer total as it stands now.
    static UIPopGoldRushResultParam* Create(int curLv);
    using Base::Create;

    void Initialize() override;
    void OnExit() override;

    int curLv = 0;
    int goldHammer = 0;
};
