#pragma once

#include "Tessary/Popup/UIBasePopupModel.h"

namespace UI {

// The model base of state-driven HUD screens: the parameter that opened the screen, read as a popup's is (its
// root, template name and path).
class HUDModel : public Tessary::UI::UIBasePopupModel {
public:
    using UIBasePopupModel::OnEnter;
};

}  // namespace UI
