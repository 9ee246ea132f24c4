#pragma once

#include "Tessary/Popup/UIBasePopupParamT.h"

// The laboratory popup: no fields of its own.
class UIPopLaboratoryParam : public Tessary::UI::UIBasePopupParamT<UIPopLaboratoryParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopLaboratory";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    void Initialize() override;
    void OnExit() override;
};
