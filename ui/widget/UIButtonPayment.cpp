#include "ui/widget/UIButtonPayment.h"

#include "platform/ui/Image.h"
#include "tables/CurrencyEx.h"
#include "ui/UISprite.h"
#include "ui/text/UIText.h"

namespace UI {

void UIButtonPayment::OnEnter(CurrencyType type, const std::string& cost, std::function<void()> onClick) {
    UISprite::Set(icon.get(), Tables::CurrencyEx::GetIcon(type));
    _onClick = std::move(onClick);
    OnRefresh(cost);
}

void UIButtonPayment::OnRefresh(const std::string& txtCostValue) {
    if (UIText* text = txtCost.get()) text->SetText(txtCostValue);
}

void UIButtonPayment::OnClick() {
    if (!_onClick) return;
    // A copy runs, so an action that exits this button (a purchase does) does not pull the call from under itself.
    const std::function<void()> action = _onClick;
    action();
}

}  // namespace UI
