/*
 * Narrows the review popup's parameter to its own type, or null when it does not match.
 */
#pragma once

#include "ui/lobby/UIPopReviewParam.h"
#include "ui/UIPopupModel.h"

class UIPopReviewModel : public UI::UIPopupModel {
public:
    UIPopReviewParam* Param() const { return dynamic_cast<UIPopReviewParam*>(BaseParam); }
};
