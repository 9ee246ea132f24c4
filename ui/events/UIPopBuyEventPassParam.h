#pragma once

#include "kinds/WorldType.h"
#include "Tessary/Popup/UIBasePopupParamT.h"

// What the event pass purchase popup ("OpenUIPopBuyEventPass") is given: the event world whose pass it sells.
class UIPopBuyEventPassParam : public Tessary::UI::UIBasePopupParamT<UIPopBuyEventPassParam> {
public:
    using Base = Tessary::UI::UIBasePopupParamT<UIPopBuyEventPassParam>;
    static constexpr const char* POPUP_NAME = "UIPopBuyEventPass";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    static UIPopBuyEventPassParam* Create(WorldType wType);
    using Base::Create;

    void Initialize() override;
    void OnExit() override;

    WorldType worldType = WorldType::Main;
};
