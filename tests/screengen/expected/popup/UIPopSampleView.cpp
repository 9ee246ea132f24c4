// ===================================
// Tessary Code Gen
// OverWrite : False
// ===================================
#include "ui/popups/UIPopSampleView.h"

namespace UI {

// Runs the base's enter with the model before the refresh, so OnRefresh finds whatever the base
// set up.
void UIPopSampleView::OnEnter(UIPopSampleModel* model) {
    Base::OnEnter(model);
    OnRefresh();
}

void UIPopSampleView::OnExit() { Base::OnExit(); }

void UIPopSampleView::OnRefresh() { Base::OnRefresh(); }

}  // namespace UI
