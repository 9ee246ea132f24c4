#pragma once

#include "Tessary/Popup/UIBasePopupParamT.h"

// What the gold rush's result popup ("OpenPopGoldRushResult") shows and pays: the level the battle reached and the
// hammers it dropped, frozen when the battle ended.
class UIPopGoldRushResultParam : public Tessary::UI::UIBasePopupParamT<UIPopGoldRushResultParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopGoldRushResult";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    // A pooled parameter with the level and the battle's hammers as they stand now.
    static UIPopGoldRushResultParam* Create(int curLv);
    using UIBasePopupParamT::Create;

    void Initialize() override;
    void OnExit() override;

    int curLv = 0;
    int goldHammer = 0;
};
