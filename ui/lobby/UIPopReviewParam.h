#pragma once

#include <string>

#include "Tessary/Popup/UIBasePopupParamT.h"

// What the review request is given: the world whose arrival asks for it.
class UIPopReviewParam : public Tessary::UI::UIBasePopupParamT<UIPopReviewParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopReview";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    static UIPopReviewParam* Create(const std::string& worldKey);

    std::string worldKey;

    void Initialize() override;
    void OnExit() override;
};
