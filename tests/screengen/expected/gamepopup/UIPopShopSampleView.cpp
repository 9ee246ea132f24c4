// ===================================
// Tessary Code Gen
// OverWrite : False
// ===================================
#include "ui/UIPopShopSampleView.h"

namespace UI {

// Enters through the base with the model first, then calls the virtual OnRefresh, so each opening
// ends with a refresh.
void UIPopShopSampleView::OnEnter(UIPopShopSampleModel* model) {
    Base::OnEnter(model);
    OnRefresh();
}

void UIPopShopSampleView::OnExit() { Base::OnExit(); }

void UIPopShopSampleView::OnRefresh() { Base::OnRefresh(); }

}  // namespace UI
