// ===================================
// Tessary Code Gen
// OverWrite : False
// ===================================
#include "ui/UIPopShopSampleModel.h"

#include "ui/UIPopShopSampleParam.h"

namespace UI {

// Passes enter and exit straight to the popup base and casts the stored BaseParam anew on each
// Param() call, which also gives null when no parameter is stored.
UIPopShopSampleParam* UIPopShopSampleModel::Param() const { return dynamic_cast<UIPopShopSampleParam*>(BaseParam); }

void UIPopShopSampleModel::OnEnter(::platform::Type popupStateType, ::Tessary::UI::UIBasePopupParam* param) {
    Base::OnEnter(popupStateType, param);
}

void UIPopShopSampleModel::OnExit() { Base::OnExit(); }

}  // namespace UI
