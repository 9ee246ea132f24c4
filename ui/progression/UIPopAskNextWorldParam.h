/*
 * Declares the param of the next-world popup: Create(worldKey) fills it, Initialize() sets its
 * root, name and path, and OnExit() gives it up.
 */
#pragma once

#include <string>

#include "Tessary/Popup/UIBasePopupParamT.h"

// What the next-world question is given: the world being left.
class UIPopAskNextWorldParam : public Tessary::UI::UIBasePopupParamT<UIPopAskNextWorldParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopAskNextWorld";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    // Declaring this overload hides the base's Create, so the using line below is what keeps the
    // call without arguments available.
    static UIPopAskNextWorldParam* Create(const std::string& worldKey);
    using UIBasePopupParamT::Create;

    std::string worldKey;

    void Initialize() override;
    void OnExit() override;
};
