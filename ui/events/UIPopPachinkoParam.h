#pragma once

#include "Tessary/Popup/UIBasePopupParamT.h"

// The pachinko popup's parameter ("OpenUIPopPachinko"): no fields of its own; its close lock holds the popup
// open for the whole game.
class UIPopPachinkoParam : public Tessary::UI::UIBasePopupParamT<UIPopPachinkoParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopPachinko";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    void Initialize() override;
    void OnExit() override;
};
