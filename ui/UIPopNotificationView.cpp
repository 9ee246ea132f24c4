#include "ui/UIPopNotificationView.h"

#include "ui/text/UIText.h"

namespace UI {

void UIPopNotificationView::OnEnter(UIPopNotificationModel* model) {
    UIPopupViewT::OnEnter(model);
    OnRefresh();
}

void UIPopNotificationView::OnRefresh() {
    const UIPopNotificationParam* param = Model != nullptr ? Model->Param() : nullptr;
    if (UIText* text = txtContents.get(); text != nullptr && param != nullptr) text->text(param->contents);
}

}  // namespace UI
