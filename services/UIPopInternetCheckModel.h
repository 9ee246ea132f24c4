/*
 * Adds nothing to the base model, but gives state and view a distinct type to share.
 */
#pragma once

#include "Tessary/Popup/UIBasePopupModel.h"

class UIPopInternetCheckModel : public Tessary::UI::UIBasePopupModel {};
