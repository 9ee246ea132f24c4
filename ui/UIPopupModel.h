#pragma once

#include "Tessary/Popup/UIBasePopupModel.h"

namespace UI {

// The model base of the game's popups. Each popup's model adds a typed Param() over BaseParam.
class UIPopupModel : public Tessary::UI::UIBasePopupModel {
public:
    using UIBasePopupModel::OnEnter;
};

}  // namespace UI
