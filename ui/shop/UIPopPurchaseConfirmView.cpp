/*
 * Draws the purchase confirmation from its parameter and carries out the confirm press. OnRefresh
 * picks a layout by type and then draws a manager seat, a gacha product or an ordinary product.
 * The seat and ordinary product paths also store the paying currency in _currencyType, while the
 * gacha path leaves it as it was. Highlight sends that currency to the top bar, so a refresh has
 * to come before it. The purchase itself belongs to the opener's callback; nothing is paid or
 * granted here.
 */
#include "ui/shop/UIPopPurchaseConfirmView.h"

#include <stdexcept>
#include <string>

#include "Tessary/BigNum/BigNumEx.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "platform/ui/Image.h"
#include "rules/Logic_Rush.h"
#include "tables/ShopCategory.h"
#include "tables/TableShopData.h"
#include "tables/generated/TablesShop.h"
#include "ui/UISprite.h"
#include "ui/lobby/TopBarModeEx.h"
#include "ui/progression/UIContinueGachaButton.h"
#include "ui/shop/UIPriceViewer.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/factory/UIPopManagerInfoParam.h"

namespace {

// A field that is unset or whose object is gone is skipped, so a layout may lack any of these
// texts.
void Show(const platform::WeakRef<UI::UIText>& field, const std::string& text) {
    if (UI::UIText* t = field.get()) t->SetText(text);
}

}  // namespace

void UIPopPurchaseConfirmView::OnEnter(UIPopPurchaseConfirmModel* model) {
    UIPopupViewT::OnEnter(model);
    OnRefresh();
    // Comes after OnRefresh because the message carries _currencyType; sent earlier, it would name
    // the currency of a previous drawing or the initial Free.
    Highlight(true);
}

void UIPopPurchaseConfirmView::OnRefresh() {
    UIPopupViewT::OnRefresh();
    const UIPopPurchaseConfirmParam* param = Model != nullptr ? Model->Param() : nullptr;
    if (param == nullptr) return;
    switch (param->type) {
        case PurchaseConfirmType::ManagerSlot:
            // Layout 1 belongs to the manager seat and layout 0 to products, gacha or not.
            ShowLayout(1);
            RefreshManagerSlot();
            return;
        case PurchaseConfirmType::Shop: {
            ShowLayout(0);
            const Tessary::Table::TableShopData* row = Tables::Shop::Get(param->typeKey);
            // A key without a row also takes the RefreshShop path, which stops at its own null
            // check and leaves the old texts and price in place.
            if (row != nullptr && row->category() == ShopCategory::ManagerGacha)
                RefreshGacha();
            else
                RefreshShop();
            return;
        }
    }
    // Both cases return, so this is reached only by a value outside them, such as a bad cast.
    throw std::out_of_range("type: " + std::to_string(static_cast<int>(param->type)));
}

void UIPopPurchaseConfirmView::RefreshShop() {
    const Tessary::Table::TableShopData* row = ShowProduct();
    if (row == nullptr) return;
    if (UI::UIPriceViewer* price = priceViewer.get()) price->Refresh(row->currencyType(), row->GetPrice());
    _currencyType = row->currencyType();
    ShowPriceViewer(false);
}

void UIPopPurchaseConfirmView::RefreshGacha() {
    const UIPopPurchaseConfirmParam* param = Model->Param();
    const Tessary::Table::TableShopData* row = ShowProduct();
    if (row == nullptr) return;
    // The buttons keep the callback beyond this call, so it holds the view weakly: a press after
    // the popup is destroyed does nothing instead of calling a dead object.
    const platform::WeakRef<UIPopPurchaseConfirmView> self(this);
    for (const platform::WeakRef<UIContinueGachaButton>& ref : gachaBtns) {
        UIContinueGachaButton* button = ref.get();
        if (button == nullptr) continue;
        button->OnEnter(
            row->GetFirstReward().key,
            [self] {
                if (UIPopPurchaseConfirmView* view = self.get()) view->OnClose();
            },
            param->typeKey);
        button->OnDisalbe();
    }
    ShowPriceViewer(true);
}

const Tessary::Table::TableShopData* UIPopPurchaseConfirmView::ShowProduct() {
    const UIPopPurchaseConfirmParam* param = Model->Param();
    const Tessary::Table::TableShopData* row = Tables::Shop::Get(param->typeKey);
    if (row == nullptr) return nullptr;
    Show(txtName, StringEx::ToLang(row->nameKey()));
    // The amount is the opener's, not the row's, so the opener must pass the figure that matches
    // the key.
    Show(txtAmount, Tessary::BigNumEx::ToX(param->amount));
    if (platform::Image* icon = productIcon.get()) UI::UISprite::Set(icon, row->GetProductIcon());
    return row;
}

void UIPopPurchaseConfirmView::RefreshManagerSlot() {
    Show(txtName, StringEx::ToLang("Lo_RushManagerSlot"));
    // Blanks the amount that a product shown earlier in the same view may have left.
    Show(txtAmount, "");
    // The price is for the seat next in line at the time of drawing, so it is worked out again on
    // every refresh.
    const int price = Logic_Rush::GoldRush::GetSlotGemCost(Logic_Rush::GoldRush::GetCurPurchaseSlotIdx());
    if (UI::UIPriceViewer* viewer = priceViewer.get()) viewer->Refresh(CurrencyType::Gem, std::to_string(price));
    _currencyType = CurrencyType::Gem;
    ShowPriceViewer(false);
}

void UIPopPurchaseConfirmView::OnBtnPurchase() {
    // The purchase runs before the close, so a reward popup it opens is up when this one goes.
    if (Model != nullptr && Model->BaseParam != nullptr) {
        // The callback is copied and cleared before it runs, so a second press while the popup is
        // still closing cannot run the same action again.
        const Tessary::UI::PopupCallback confirm = Model->BaseParam->onConfirmCallback;
        Model->BaseParam->onConfirmCallback.Clear();
        confirm.Invoke();
    }
    OnCloseSelf();
}

void UIPopPurchaseConfirmView::OnExit() {
    // Sends the current _currencyType, which matches the entry's message as long as no refresh has
    // changed the currency in between.
    Highlight(false);
    // Every live button is exited whichever layout was drawn, so a button's OnExit must cope with
    // never having been entered.
    for (const platform::WeakRef<UIContinueGachaButton>& ref : gachaBtns)
        if (UIContinueGachaButton* button = ref.get()) button->OnExit();
    UIPopupViewT::OnExit();
}

void UIPopPurchaseConfirmView::Highlight(bool isOn) const {
    Tessary::UIStateManager::Send("OnHighlightTopBar", TopBarModeEx::ToTopBarType(_currencyType), isOn);
}

void UIPopPurchaseConfirmView::ShowLayout(int entry) const {
    UI::ActiveToggler* layouts = toggleProductType.get();
    if (layouts == nullptr) return;
    // Switches every child, not just the chosen one, so the previous layout goes off: with two
    // children, entry 1 gives off, on.
    for (int i = 0; i < static_cast<int>(layouts->group().size()); ++i) layouts->SetToggle(i, i == entry);
}

void UIPopPurchaseConfirmView::ShowPriceViewer(bool isOn) const {
    if (UI::ActiveToggler* toggler = togglerPriceViewer.get()) {
        toggler->_toggle = isOn;
        toggler->Apply();
    }
}

void UIPopPurchaseConfirmView::OnBtnManagerCard() {
    const UIPopPurchaseConfirmParam* param = Model != nullptr ? Model->Param() : nullptr;
    if (param == nullptr) return;
    // The info popup is requested without closing this one, and the product's key is passed as the
    // manager's key.
    Tessary::UIStateManager::Send(EventName::UI::OpenUIPopManager, UIPopManagerInfoParam::Create(param->typeKey));
}
