#pragma once

#include "Tessary/Popup/UIBasePopupParamT.h"

// The experiment that makes research points: no fields of its own.
class UIPopExperimentLabParam : public Tessary::UI::UIBasePopupParamT<UIPopExperimentLabParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopExperimentLab";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    void Initialize() override;
    void OnExit() override;
};
