/*
 * Adds nothing to the base model; its own type ties state and view together.
 */
#pragma once

#include "Tessary/Popup/UIBasePopupModel.h"

class UIPopTermsModel : public Tessary::UI::UIBasePopupModel {};
