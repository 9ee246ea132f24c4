#include "ui/progression/UIContinueGachaButton.h"

#include <algorithm>

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "Tessary/Util/EnumNames.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "rules/Logic_Shop.h"
#include "tables/CurrencyEx.h"
#include "tables/Define.h"
#include "tables/ShopTabType.h"
#include "tables/TableShopData.h"
#include "tables/generated/TablesShop.h"
#include "ui/UISprite.h"
#include "ui/text/UIText.h"
#include "userdata/Asset.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

int Held(CurrencyType currency) {
    const UserData::UserDataCore* data = User::data();
    return data != nullptr ? data->asset()->Get(Tessary::EnumToString(currency)) : 0;
}

}  // namespace

int UIContinueGachaButton::maxMultipleCount() {
    return static_cast<int>(Tables::Define::GetNumber("GACHA_MULTIPLE_COUNT"));
}

int UIContinueGachaButton::_GetPrice(const std::string& shopKey, int count) {
    const Tessary::Table::TableShopData* row = Tables::Shop::Get(shopKey);
    return row != nullptr ? static_cast<int>(static_cast<float>(count) * row->priceValue()) : 0;
}

bool UIContinueGachaButton::Matches(const std::string& candidate) const {
    const Tessary::Table::TableShopData* row = Tables::Shop::Get(candidate);
    const Tessary::Table::TableShopData* given = Tables::Shop::Get(_shopKey);
    return row != nullptr && given != nullptr && row->tabType() == ShopTabType::Hire &&
           row->GetFirstReward().key == _rewardKey && row->worldType() == given->worldType();
}

std::string UIContinueGachaButton::ProductFor(CurrencyType currency) const {
    for (const std::string& candidate : Logic_Shop::GetShopKeys(_rewardKey)) {
        if (!Matches(candidate)) continue;
        if (Tables::Shop::Get(candidate)->currencyType() == currency) return candidate;
    }
    return _shopKey;
}

std::string UIContinueGachaButton::ChooseProduct() const {
    CurrencyType ticket = CurrencyType::Gem;
    for (const std::string& candidate : Logic_Shop::GetShopKeys(_rewardKey)) {
        if (!Matches(candidate)) continue;
        const CurrencyType currency = Tables::Shop::Get(candidate)->currencyType();
        if (currency != CurrencyType::Gem && Held(currency) >= 1) {
            ticket = currency;
            break;
        }
    }
    return ProductFor(Held(ticket) >= 1 ? ticket : CurrencyType::Gem);
}

int UIContinueGachaButton::GetCount() const {
    if (type == GachaType::Once) return 1;
    const Tessary::Table::TableShopData* row = Tables::Shop::Get(ChooseProduct());
    if (row == nullptr || row->priceValue() <= 0.0f) return 0;
    const int affordable = static_cast<int>(static_cast<float>(Held(row->currencyType())) / row->priceValue());
    return std::clamp(affordable, 0, std::max(0, maxMultipleCount()));
}

void UIContinueGachaButton::OnEnter(const std::string& rewardKey, std::function<void()> onClose,
                                    const std::string& shopKey) {
    _rewardKey = rewardKey;
    _onClose = std::move(onClose);
    _shopKey = shopKey;
    const Tessary::Table::TableShopData* given = Tables::Shop::Get(_shopKey);
    const int count = given != nullptr ? GetCount() : 0;
    const bool active = !_rewardKey.empty() && given != nullptr && given->currencyType() != CurrencyType::Free &&
                        count > 0;
    gameObject()->SetActive(active);
    if (!active) return;
    _shopKey = ChooseProduct();
    const Tessary::Table::TableShopData* row = Tables::Shop::Get(_shopKey);
    const CurrencyType currency = row->currencyType();
    if (platform::Image* icon = imgIcon.get()) UI::UISprite::Set(icon, Tables::CurrencyEx::GetIcon(currency));
    if (UI::UIText* title = txtTite.get())
        title->SetText(Tessary::StringFormat::Format(StringEx::ToLang("Lo_UI_Multiple_Purchase"), count));
    if (UI::UIText* price = txtCount.get()) {
        const int total = _GetPrice(_shopKey, count);
        price->SetText(currency == CurrencyType::Gem ? std::to_string(total)
                                                     : std::to_string(Held(currency)) + "/" + std::to_string(total));
    }
}

void UIContinueGachaButton::OnDisalbe() {
    if (type == GachaType::Multiple && GetCount() <= 1) gameObject()->SetActive(false);
}

void UIContinueGachaButton::OnBtnClick() {
    const int count = GetCount();
    const std::string product = _shopKey;
    // The host closes first and drops this button's action meanwhile: run a copy.
    if (const std::function<void()> close = _onClose) close();
    Logic_Shop::Purchase(
        product,
        [](eResult result) {
            if (result != eResult::Success) return;
            Tessary::UIStateManager::Send(EventName::UI::OnShopPurchase);
            Tessary::EventStateManager::Send(EventName::UI::RefreshAsset);
        },
        true, count);
}
