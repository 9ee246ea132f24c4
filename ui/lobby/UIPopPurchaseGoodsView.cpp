/*
 * Shows what a purchase lacks and its price in gems, and on a yes trades the gems for the lacking
 * amount. Drawing and paying both compute the gem cost from the same parameter through the same
 * rule, so the price shown and the price taken follow one calculation. A yes checks the gem
 * balance, credits the lacking currency, takes the gems, announces the change, runs the caller's
 * purchase and closes. The top-bar highlight raised on entry is lowered on exit with the same
 * stored flags.
 */
#include "ui/lobby/UIPopPurchaseGoodsView.h"

#include <stdexcept>
#include <string>

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Util/EnumNames.h"
#include "platform/ui/Image.h"
#include "rules/Logic_EasyBuy.h"
#include "rules/RewardInfo.h"
#include "tables/CurrencyEx.h"
#include "ui/UISprite.h"
#include "ui/UITool.h"
#include "ui/lobby/TopBarModeEx.h"
#include "ui/text/UIText.h"
#include "userdata/Asset.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

void UIPopPurchaseGoodsView::OnEnter(UIPopPurchaseGoodsModel* model) {
    UIPopupViewT::OnEnter(model);
    _model = model;
    OnRefresh();
    // Joined with a bitwise or, so that one value names both counters; without a parameter
    // _highlight keeps the value it had.
    if (const UIPopPurchaseGoodsParam* param = model != nullptr ? model->Param() : nullptr)
        _highlight = static_cast<TopBarType>(static_cast<int32_t>(TopBarModeEx::ToTopBarType(param->curType)) |
                                             static_cast<int32_t>(TopBarType::Gem));
    Highlight(true);
}

void UIPopPurchaseGoodsView::OnRefresh() {
    UIPopupViewT::OnRefresh();
    const UIPopPurchaseGoodsParam* param = _model != nullptr ? _model->Param() : nullptr;
    if (param == nullptr) return;
    if (UI::UIText* t = txtTitle.get()) t->SetText(Logic_EasyBuy::GetTitleText(param->easyBuyAction));
    if (UI::UIText* t = txtDesc.get()) t->SetText(Logic_EasyBuy::GetDescText(param->curType, param->easyBuyAction));
    if (UI::UIText* t = txtLackCost.get()) t->SetText(Logic_EasyBuy::GetLackPriceText(param->curType, param->lackPrice));
    if (UI::UIText* t = txtGemCost.get())
        t->SetText(std::to_string(
            Logic_EasyBuy::GetGemCostToCurType(param->easyBuyAction, param->lackPrice, param->worldType)));
    if (platform::Image* icon = imgIcon.get()) UI::UISprite::Set(icon, Tables::CurrencyEx::GetIcon(param->curType));
}

void UIPopPurchaseGoodsView::OnClickYes() {
    UIPopPurchaseGoodsParam* param = _model != nullptr ? _model->Param() : nullptr;
    UserData::UserDataCore* data = User::data();
    if (param == nullptr || data == nullptr) return;
    const int cost = Logic_EasyBuy::GetGemCostToCurType(param->easyBuyAction, param->lackPrice, param->worldType);
    // A balance equal to the cost is enough: at a cost of 30, 30 gems pass, while 29 give the
    // toast, with nothing credited or spent and the popup left open.
    if (data->asset()->Get(AssetKind::Gem) < cost) {
        UITool::Toast(StringEx::ToLang("Lo_Toast_GemLack"));
        return;
    }
    // The credit comes before the spend: it throws for an action it does not know, and at that
    // point no gems have been taken.
    AddWealthToCurType(*param);
    User::SubAsset(AssetKind::Gem, cost, param->contents);
    Tessary::UIStateManager::Send(EventName::UI::RefreshAsset);
    Tessary::UIStateManager::Send(EventName::UI::RefreshBigset);
    // A copy: finishing the purchase may close popups and give this parameter back to its pool.
    if (const std::function<void()> yes = param->onClickYes) yes();
    OnCloseSelf();
}

void UIPopPurchaseGoodsView::AddWealthToCurType(const UIPopPurchaseGoodsParam& param) {
    const std::string kind = Tessary::EnumToString(param.curType);
    switch (param.easyBuyAction) {
        case EasyBuyAction::BuyFactory:
        case EasyBuyAction::BuyStaffSlot:
            // These two actions credit the amount as a BigNum; the two below turn it into a count
            // first, for the asset wallet.
            User::AddBigset(kind, param.lackPrice, param.contents);
            return;
        case EasyBuyAction::ManagerLvUp:
        case EasyBuyAction::BuyResearchPoint:
            User::AddAsset(kind, RewardInfo::ToCount(param.lackPrice), param.contents);
            return;
    }
    throw std::out_of_range("easyBuyAction: " + std::to_string(static_cast<int>(param.easyBuyAction)));
}

void UIPopPurchaseGoodsView::OnExit() {
    Highlight(false);
    UIPopupViewT::OnExit();
}

void UIPopPurchaseGoodsView::Highlight(bool isOn) const {
    Tessary::UIStateManager::Send("OnHighlightTopBar", _highlight, isOn);
}
