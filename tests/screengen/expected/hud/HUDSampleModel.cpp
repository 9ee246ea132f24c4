// ===================================
// Tessary Code Gen
// OverWrite : False
// ===================================
#include "ui/HUDSampleModel.h"

#include "ui/HUDSampleParam.h"

namespace UI {

// Leaves enter and exit to the HUD base and casts BaseParam on every Param() call, so callers must
// check the result for null.
HUDSampleParam* HUDSampleModel::Param() const { return dynamic_cast<HUDSampleParam*>(BaseParam); }

void HUDSampleModel::OnEnter(::platform::Type popupStateType, ::Tessary::UI::UIBasePopupParam* param) {
    Base::OnEnter(popupStateType, param);
}

void HUDSampleModel::OnExit() { Base::OnExit(); }

}  // namespace UI
