/*
 * Copies the question from the model's parameter to the text field on entry and on each refresh.
 */
#include "ui/UIPopConfirmYesOrNoView.h"

namespace UI {

void UIPopConfirmYesOrNoView::OnEnter(UIPopConfirmYesOrNoModel* model) {
    UIPopupViewT::OnEnter(model);
    OnRefresh();
}

void UIPopConfirmYesOrNoView::OnRefresh() {
    UIPopupViewT::OnRefresh();
    UIPopConfirmYesOrNoParam* param = Model != nullptr ? Model->Param() : nullptr;
    // Without a parameter or a live text field the display is left alone.
    if (param != nullptr && contents) contents->SetText(param->contents);
}

}  // namespace UI
