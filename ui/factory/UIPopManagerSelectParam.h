#pragma once

#include <string>

#include "Tessary/Popup/UIBasePopupParamT.h"

// What the single-slot manager choice is given: the manager in the slot (empty for none), the factory and the slot.
// It stands in the lobby's factory tab view.
class UIPopManagerSelectParam : public Tessary::UI::UIBasePopupParamT<UIPopManagerSelectParam> {
public:
    using Base = Tessary::UI::UIBasePopupParamT<UIPopManagerSelectParam>;
    static constexpr const char* POPUP_NAME = "UIPopManagerSelect";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    static UIPopManagerSelectParam* Create(const std::string& manKey, const std::string& facKey, int slotIndex);
    using Base::Create;

    void Initialize() override;
    void OnExit() override;

    std::string manKey;
    std::string facKey;
    int slotIndex = 0;
};
