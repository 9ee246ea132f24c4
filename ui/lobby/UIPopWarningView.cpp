/*
 * Writes the warning's text into its label on entry and on each refresh; without a model,
 * parameter or label nothing is written.
 */
#include "ui/lobby/UIPopWarningView.h"

#include "ui/text/UIText.h"

void UIPopWarningView::OnEnter(UIPopWarningModel* model) {
    UIPopupViewT::OnEnter(model);
    OnRefresh();
}

void UIPopWarningView::OnRefresh() {
    const UIPopWarningParam* param = Model != nullptr ? Model->Param() : nullptr;
    if (UI::UIText* text = txtContents.get(); text != nullptr && param != nullptr) text->text(param->contents);
}
