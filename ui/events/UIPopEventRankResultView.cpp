/*
 * Shows the final rank on entry; the button runs the parameter's action and then closes the popup.
 */
#include "ui/events/UIPopEventRankResultView.h"

#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "ui/text/UIText.h"

void UIPopEventRankResultView::OnEnter(UIPopEventRankResultModel* model) {
    UIPopupViewT::OnEnter(model);
    const UIPopEventRankResultParam* param = model->Param();
    if (UI::UIText* text = txtRank.get(); text != nullptr && param != nullptr)
        text->text(Tessary::StringFormat::Format(StringEx::ToLang("Lo_TopRank"), param->rank));
}

void UIPopEventRankResultView::OnBtnReceive() {
    UIPopEventRankResultParam* param = Model != nullptr ? Model->Param() : nullptr;
    // A copy: closing gives the parameter back to its pool.
    const std::function<void()> receive = param != nullptr ? param->onBtnReceive : nullptr;
    // Calling an empty std::function throws, so a missing action is skipped and the popup just
    // closes.
    if (receive) receive();
    OnCloseSelf();
}
