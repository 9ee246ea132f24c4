// ===================================
// Tessary Code Gen
// OverWrite : False
// ===================================
#include "ui/HUDSampleView.h"

namespace UI {

void HUDSampleView::OnEnter(HUDSampleModel* model) {
    Base::OnEnter(model);
    OnRefresh();
}

void HUDSampleView::OnExit() { Base::OnExit(); }

void HUDSampleView::OnRefresh() { Base::OnRefresh(); }

}  // namespace UI
