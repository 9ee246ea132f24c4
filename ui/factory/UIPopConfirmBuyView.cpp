/*
 * Shows the question held by the model's parameter and runs the chosen answer before closing.
 * While it is open, the top bar's counters are highlighted.
 */
#include "ui/factory/UIPopConfirmBuyView.h"

#include <functional>

#include "Tessary/State/UIStateManager.h"
#include "platform/ui/Image.h"
#include "tables/CurrencyEx.h"
#include "tables/TopBarType.h"
#include "ui/UISprite.h"
#include "ui/text/UIText.h"

namespace {

// The money and gold counters of the top bar.
constexpr TopBarType HIGHLIGHT = static_cast<TopBarType>(34);

}  // namespace

void UIPopConfirmBuyView::OnEnter(UIPopConfirmBuyModel* model) {
    UIPopupViewT::OnEnter(model);
    OnRefresh();
    // OnExit sends the same message with false; the two must stay paired, or the highlight would
    // outlast the popup.
    Tessary::UIStateManager::Send("OnHighlightTopBar", HIGHLIGHT, true);
}

void UIPopConfirmBuyView::OnRefresh() {
    UIPopupViewT::OnRefresh();
    const UIPopConfirmBuyParam* param = Model != nullptr ? Model->Param() : nullptr;
    // Without a parameter the widgets keep what they show.
    if (param == nullptr) return;
    UI::UISprite::Set(icon.get(), Tables::CurrencyEx::GetIcon(param->curType));
    if (UI::UIText* t = txtTitle.get()) t->SetText(param->title);
    if (UI::UIText* t = txtContent.get()) t->SetText(param->content);
    if (UI::UIText* t = txtCost.get()) t->SetText(param->price.ToString());
}

void UIPopConfirmBuyView::OnExit() {
    Tessary::UIStateManager::Send("OnHighlightTopBar", HIGHLIGHT, false);
    UIPopupViewT::OnExit();
}

void UIPopConfirmBuyView::OnClickYes() {
    const UIPopConfirmBuyParam* param = Model != nullptr ? Model->Param() : nullptr;
    // Taken before closing: the closed popup's parameter forgets its answers.
    const std::function<bool()> yes = param != nullptr ? param->onClickYes : nullptr;
    // The purchase's result is dropped on purpose, since the popup closes either way.
    if (yes) (void)yes();
    OnCloseSelf();
}

void UIPopConfirmBuyView::OnClickNo() {
    const UIPopConfirmBuyParam* param = Model != nullptr ? Model->Param() : nullptr;
    // Copied like the yes answer, so the function stays alive while it runs even if the parameter
    // is cleared meanwhile.
    const std::function<void()> no = param != nullptr ? param->onClickNo : nullptr;
    if (no) no();
    OnCloseSelf();
}
