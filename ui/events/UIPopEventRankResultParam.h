#pragma once

#include <functional>

#include "Tessary/Popup/UIBasePopupParamT.h"

// What the rank-result popup ("OpenUIPopEventRankResult") announces, and the action that shows the rank reward.
class UIPopEventRankResultParam : public Tessary::UI::UIBasePopupParamT<UIPopEventRankResultParam> {
public:
    using Base = Tessary::UI::UIBasePopupParamT<UIPopEventRankResultParam>;
    static constexpr const char* POPUP_NAME = "UIPopEventRankResult";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    static UIPopEventRankResultParam* Create(int rank, std::function<void()> onReceive);
    using Base::Create;

    void Initialize() override;
    void OnExit() override;

    std::function<void()> onBtnReceive;
    int rank = 0;
};
