#pragma once

#include "Tessary/Popup/UIBasePopupParamT.h"

// The event entrance popup ("OpenUIPopEventEntrance") is opened without anything of its own.
class UIPopEventEntranceParam : public Tessary::UI::UIBasePopupParamT<UIPopEventEntranceParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopEventEntrance";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    static UIPopEventEntranceParam* Create();

    void Initialize() override;
    void OnExit() override;
};
