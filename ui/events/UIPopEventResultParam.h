#pragma once

#include "kinds/WorldType.h"
#include "Tessary/Popup/UIBasePopupParamT.h"

// What the event-result popup ("OpenUIPopEventResult") lists: the pass rewards waiting in the event world's type.
class UIPopEventResultParam : public Tessary::UI::UIBasePopupParamT<UIPopEventResultParam> {
public:
    using Base = Tessary::UI::UIBasePopupParamT<UIPopEventResultParam>;
    static constexpr const char* POPUP_NAME = "UIPopEventResult";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    static UIPopEventResultParam* Create(WorldType wType);
    using Base::Create;

    void Initialize() override;
    void OnExit() override;

    WorldType worldType = WorldType::Main;
};
