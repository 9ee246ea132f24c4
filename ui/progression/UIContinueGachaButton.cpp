/*
 * Offers further draws of a gacha and buys them on a tap. OnEnter chooses the product: a
 * ticket-priced row when the player holds such a ticket, otherwise the one priced in Gem, falling
 * back to the product given. It then stores the chosen key and the number of draws, which
 * OnBtnClick passes to the purchase. When there is nothing to offer, the whole object is switched
 * off.
 */
#include "ui/progression/UIContinueGachaButton.h"

#include <algorithm>
#include <cmath>

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"
#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Util/EnumTraits.h"
#include "platform/engine/GameObject.h"
#include "rules/Logic_Shop.h"
#include "tables/CurrencyEx.h"
#include "tables/CurrencyType.h"
#include "tables/Define.h"
#include "kinds/ShopTabType.h"
#include "tables/Shop.h"
#include "tables/TableShopData.h"
#include "tables/generated/TablesShop.h"
#include "ui/UISprite.h"
#include "ui/text/UIText.h"
#include "userdata/Asset.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

const Tessary::Table::TableShopData* Row(const std::string& key) {
    return !key.empty() && Tables::Shop::datas().ContainsKey(key) ? Tables::Shop::Get(key) : nullptr;
}

int Held(CurrencyType currency) {
    UserData::UserDataCore* core = User::data();
    // The balance is looked up by the currency's enum name as text; without player data it counts
    // as 0.
    return core != nullptr ? core->asset()->Get(Tessary::EnumToString(currency)) : 0;
}

}  // namespace

int UIContinueGachaButton::maxMultipleCount() { return Tables::Define::GetWhole("GACHA_MULTIPLE_COUNT"); }

int UIContinueGachaButton::_GetPrice(const std::string& shopKey, int count) {
    const auto* row = Row(shopKey);
    return row != nullptr ? count * static_cast<int>(row->priceValue()) : 0;
}

// The candidates that sell this very gacha first, on the hire tab, in the world kind of the product given.
std::vector<const Tessary::Table::TableShopData*> UIContinueGachaButton::Candidates() const {
    std::vector<const Tessary::Table::TableShopData*> out;
    const auto* given = Row(_shopKey);
    if (given == nullptr) return out;
    const auto add = [&](const std::string& key) {
        const auto* row = Row(key);
        // A row counts only if its first reward is this gacha. The currency test leans on the
        // enum's order, admitting just the values after ADS, and the pointer search keeps out a
        // row that both sources name.
        if (row != nullptr && row->tabType() == ShopTabType::Hire && !row->rewardKeys().empty() &&
            row->rewardKeys().front() == _rewardKey && row->worldType() == given->worldType() &&
            static_cast<int>(row->currencyType()) > static_cast<int>(CurrencyType::ADS) &&
            std::find(out.begin(), out.end(), row) == out.end())
            out.push_back(row);
    };
    for (const std::string& key : Logic_Shop::GetShopKeys(_rewardKey)) add(key);
    // The ticket-priced twins carry no category (a category would give them a slot of their own on the hire tab),
    // so the gacha list never holds them: the world's ticket rows are read by their own keys, as the hire tab does.
    for (int slot = 1; slot <= 2; ++slot) add(Tables::Shop::GetGachaTicketKey(given->worldType(), slot));
    return out;
}

CurrencyType UIContinueGachaButton::TicketChoice() const {
    for (const auto* row : Candidates()) {
        // The first match wins, so the order built in Candidates decides between two held tickets.
        if (row->currencyType() != CurrencyType::Gem && Held(row->currencyType()) >= 1) return row->currencyType();
    }
    return CurrencyType::Gem;
}

std::string UIContinueGachaButton::ProductFor(CurrencyType currency) const {
    for (const auto* row : Candidates()) {
        if (row->currencyType() == currency) return row->Key();
    }
    // With no row in that currency the product given stays, whatever it is priced in.
    return _shopKey;
}

int UIContinueGachaButton::CountDraws(const std::string& product) const {
    // A single-draw button offers one whatever the balance, while a multiple one offers what the
    // balance covers.
    if (type == GachaType::Once) return 1;
    const auto* row = Row(product);
    if (row == nullptr) return 0;
    const int price = static_cast<int>(row->priceValue());
    if (price <= 0) {
        // A price of nothing would offer endless draws: one is offered.
        LogEx::W(Log::UI, "UIContinueGachaButton: " + product + " has no price; one draw is offered");
        return 1;
    }
    // With 1700 held and a price of 300 this gives 5; under a limit of 10, 6000 held gives 20 and
    // is cut to 10. The inner max keeps the upper bound from falling below 0, where clamp would be
    // undefined.
    return std::clamp(Held(row->currencyType()) / price, 0, std::max(0, maxMultipleCount()));
}

void UIContinueGachaButton::OnEnter(const std::string& rewardKey, std::function<void()> onClose,
                                    const std::string& shopKey) {
    _rewardKey = rewardKey;
    _onClose = std::move(onClose);
    _shopKey = shopKey;
    drawCount_ = 0;
    const auto* given = Row(_shopKey);
    bool active = !_rewardKey.empty() && given != nullptr && given->currencyType() != CurrencyType::Free;
    std::string product;
    if (active) {
        const CurrencyType ticket = TicketChoice();
        product = ProductFor(Held(ticket) >= 1 ? ticket : CurrencyType::Gem);
        drawCount_ = CountDraws(product);
        active = drawCount_ > 0;
    }
    gameObject()->SetActive(active);
    if (!active) {
        drawCount_ = 0;
        return;
    }
    // Replaced only after the choice, since Candidates and ProductFor read the product given
    // through _shopKey.
    _shopKey = product;
    const auto* row = Row(product);
    const CurrencyType currency = row != nullptr ? row->currencyType() : CurrencyType::Gem;
    UI::UISprite::Set(imgIcon.get(), Tables::CurrencyEx::GetIcon(currency));
    if (UI::UIText* title = txtTite.get()) title->SetFormat(StringEx::ToLang("Lo_UI_Multiple_Purchase"), drawCount_);
    const int total = _GetPrice(product, drawCount_);
    if (UI::UIText* count = txtCount.get()) {
        // Gem shows the total alone; a ticket shows held over needed, so 7 held and 5 draws at 1
        // each read 7/5.
        count->SetText(currency == CurrencyType::Gem ? std::to_string(total)
                                                     : std::to_string(Held(currency)) + "/" + std::to_string(total));
    }
}

void UIContinueGachaButton::OnDisalbe() {
    if (type == GachaType::Multiple && drawCount_ <= 1) gameObject()->SetActive(false);
}

void UIContinueGachaButton::OnBtnClick() {
    if (_onClose) {
        // The copy keeps the callback alive while it runs, even if closing clears or replaces
        // _onClose.
        const std::function<void()> close = _onClose;
        close();
    }
    Logic_Shop::Purchase(
        _shopKey,
        [](eResult result) {
            // A failed purchase sends neither event. The callback captures no pointer to the
            // button, so it does not need the button to exist when it runs.
            if (result != eResult::Success) return;
            Tessary::UIStateManager::Send(EventName::UI::OnShopPurchase);
            Tessary::EventStateManager::Send(EventName::UI::RefreshAsset);
        },
        true, std::max(1, drawCount_), nullptr);
}
