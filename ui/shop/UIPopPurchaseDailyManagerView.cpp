/*
 * Shows one manager's daily cards and sells the chosen amount. The parameter's key leads to the
 * manager's row, the row to its world and the world to the currency; today's count and the model's
 * amount then give the price. The plus and minus buttons change the amount and redraw. OnRefresh
 * stores _currencyType, which the amount limit, the payment and the top bar highlight all read, so
 * it has to run before them.
 */
#include "ui/shop/UIPopPurchaseDailyManagerView.h"

#include <string>

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Util/EnumNames.h"
#include "flow/PopupRequest.h"
#include "platform/ui/Image.h"
#include "rules/Logic_DailyShop.h"
#include "rules/RewardBox.h"
#include "tables/CurrencyEx.h"
#include "tables/Managers.h"
#include "tables/TableManagersData.h"
#include "tables/WorldInfo.h"
#include "ui/UISprite.h"
#include "ui/UITool.h"
#include "ui/lobby/TopBarModeEx.h"
#include "rules/UIPopRewardPageParam.h"
#include "ui/text/UIText.h"
#include "userdata/Asset.h"
#include "userdata/Shop.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

// ManKey returns a reference, so its fallback must outlive the call; returning a temporary string
// there would dangle.
const std::string NO_KEY;

// Holdings are looked up by the currency's enum name. Without user data the result is 0, so any
// positive price counts as too high.
int Held(CurrencyType currency) {
    const UserData::UserDataCore* data = User::data();
    return data != nullptr ? data->asset()->Get(Tessary::EnumToString(currency)) : 0;
}

}  // namespace

const std::string& UIPopPurchaseDailyManagerView::ManKey() const {
    const UIPopPurchaseDailyManagerParam* param = Model != nullptr ? Model->Param() : nullptr;
    return param != nullptr ? param->manKey : NO_KEY;
}

WorldType UIPopPurchaseDailyManagerView::World() const {
    const Tessary::Table::TableManagersData* row = Tables::Managers::Get(ManKey());
    // A key without a row counts as the Main world, which then also decides the currency and the
    // daily count.
    return row != nullptr ? row->worldType() : WorldType::Main;
}

int UIPopPurchaseDailyManagerView::Bc() const {
    const UserData::UserDataCore* data = User::data();
    return data != nullptr ? data->shop()->GetDailyBc(World(), ManKey()) : 0;
}

int UIPopPurchaseDailyManagerView::Price() const {
    // Nothing is cached: each call reads today's count and the amount again, so the result can
    // change as soon as a purchase is recorded.
    return Logic_DailyShop::GetDaliyManagerPrice(ManKey(), Bc(), Model != nullptr ? Model->amount : 1);
}

void UIPopPurchaseDailyManagerView::OnEnter(UIPopPurchaseDailyManagerModel* model) {
    UIPopupViewT::OnEnter(model);
    OnRefresh();
    Highlight(true);
}

void UIPopPurchaseDailyManagerView::OnRefresh() {
    UIPopupViewT::OnRefresh();
    if (Model == nullptr) return;
    const std::string& key = ManKey();
    if (platform::Image* image = manIcon.get()) UI::UISprite::Set(image, Tables::Managers::GetManagerSprite(key));
    if (platform::Image* image = manFrame.get()) UI::UISprite::Set(image, Tables::Managers::GetFrameSprite(key));
    if (platform::Image* image = manInnerFrame.get())
        UI::UISprite::Set(image, Tables::Managers::GetInnerFrameSprite(key));
    if (UI::UIText* name = txtName.get()) name->SetText(Tables::Managers::GetManagerName(key));
    if (UI::UIText* amount = txtAmount.get()) amount->SetText(StringEx::ToX(Model->amount));
    // Must precede BtnRefresh, which draws the icon of this currency.
    _currencyType = Tables::WorldInfo::GetManagerCurrency(World());
    BtnRefresh(Price());
}

void UIPopPurchaseDailyManagerView::BtnRefresh(int cost) {
    if (platform::Image* icon = imgIcon.get()) UI::UISprite::Set(icon, Tables::CurrencyEx::GetIcon(_currencyType));
    if (UI::UIText* price = txtPrice.get()) price->SetText(std::to_string(cost));
}

void UIPopPurchaseDailyManagerView::OnBtnAddAmount() {
    if (Model == nullptr) return;
    // The limit is asked for on every press, because it depends on today's count and the currency.
    // With a limit of 3, a press at 2 gives 3 and the next one does nothing.
    if (Model->amount >= Logic_DailyShop::GetMaxAmount(ManKey(), Bc(), _currencyType)) return;
    ++Model->amount;
    OnRefresh();
}

void UIPopPurchaseDailyManagerView::OnBtnSubAmount() {
    if (Model == nullptr || Model->amount <= 1) return;
    --Model->amount;
    OnRefresh();
}

void UIPopPurchaseDailyManagerView::OnBtnPurchase() {
    if (Model == nullptr || Model->BaseParam == nullptr) return;
    // Read once, before AddDailyBc changes the count behind Price, so the amount checked is also
    // the amount taken.
    const int price = Price();
    // Holding exactly the price is enough: 50 held against 50 passes, 49 shows the toast and
    // leaves the popup open.
    if (Held(_currencyType) < price) {
        UITool::Toast(StringEx::ToLang("Lo_Toast_WealthLack"));
        return;
    }
    // Key, world and amount are copied up front, so whatever the messages and callbacks below set
    // off cannot change what is recorded and granted.
    const std::string key = ManKey();
    const WorldType world = World();
    const int amount = Model->amount;
    User::SubAsset(Tessary::EnumToString(_currencyType), price, Contents::ShopDailyManager);
    User::data()->shop()->AddDailyBc(world, key, amount);
    // Sent after the payment, so listeners that read the holding see it already reduced.
    Tessary::UIStateManager::Send(EventName::UI::RefreshAsset);
    RewardBox box;
    if (const Tessary::Table::TableManagersData* row = Tables::Managers::Get(key))
        box.Add(row->rewardKey(), Tessary::BigNum(amount));
    // Grants before the reward page is requested, so the cards do not depend on that page opening.
    // An amount of 3 puts 3 of the row's reward key in the box.
    box.ToUserData(Contents::ShopDailyManager);
    (void)PopupRequest::Open(EventName::UI::OpenUIRewardPage, UIPopRewardPageParam::Create(box, nullptr));
    const Tessary::UI::PopupCallback confirm = Model->BaseParam->onConfirmCallback;
    // Emptied before the call, so the callback runs once even if it leads back here.
    Model->BaseParam->onConfirmCallback.Clear();
    confirm.Invoke();
    OnCloseSelf();
}

void UIPopPurchaseDailyManagerView::OnExit() {
    Highlight(false);
    UIPopupViewT::OnExit();
}

void UIPopPurchaseDailyManagerView::Highlight(bool isOn) const {
    Tessary::UIStateManager::Send("OnHighlightTopBar", TopBarModeEx::ToTopBarType(_currencyType), isOn);
}
