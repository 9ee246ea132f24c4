// ===================================
// Tessary Code Gen
// OverWrite : False
// ===================================
#include "ui/popups/UIPopSampleModel.h"

#include "ui/popups/UIPopSampleParam.h"

namespace UI {

// Forwards enter and exit to the framework's popup base; Param() keeps no copy of its own but
// casts BaseParam each time, giving null for a missing parameter too.
UIPopSampleParam* UIPopSampleModel::Param() const { return dynamic_cast<UIPopSampleParam*>(BaseParam); }

void UIPopSampleModel::OnEnter(::platform::Type popupStateType, ::Tessary::UI::UIBasePopupParam* param) {
    Base::OnEnter(popupStateType, param);
}

void UIPopSampleModel::OnExit() { Base::OnExit(); }

}  // namespace UI
