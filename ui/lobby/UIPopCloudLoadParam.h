#pragma once

#include <string>

#include "Tessary/Popup/UIBasePopupParamT.h"

// The cloud load: no fields of its own.
class UIPopCloudLoadParam : public Tessary::UI::UIBasePopupParamT<UIPopCloudLoadParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopCloudLoad";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    void Initialize() override;
    void OnExit() override;
};
