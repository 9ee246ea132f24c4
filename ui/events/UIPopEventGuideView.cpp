/*
 * Shows the parameter's text on entry; without a model or a fitting parameter the text is blank.
 */
#include "ui/events/UIPopEventGuideView.h"

#include "ui/text/UIText.h"

void UIPopEventGuideView::OnEnter(UIPopEventGuideModel* model) {
    UIPopupViewT::OnEnter(model);
    const UIPopEventGuideParam* param = model != nullptr ? model->Param() : nullptr;
    if (UI::UIText* text = txtDecs.get()) text->text(param != nullptr ? param->decs : std::string());
}
