/*
 * Copies the notice from the model's parameter to the text field on entry and on each refresh.
 */
#include "ui/UIPopNotificationView.h"

namespace UI {

void UIPopNotificationView::OnEnter(UIPopNotificationModel* model) {
    UIPopupViewT::OnEnter(model);
    OnRefresh();
}

void UIPopNotificationView::OnRefresh() {
    UIPopupViewT::OnRefresh();
    UIPopNotificationParam* param = Model != nullptr ? Model->Param() : nullptr;
    // Without a parameter or a live text field the display is left alone.
    if (param != nullptr && txtContents) txtContents->SetText(param->contents);
}

}  // namespace UI
