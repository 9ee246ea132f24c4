/*
 * Builds the manager gacha panel, where a row's slot number decides what is shown and under which
 * holder. Numbers 1 and 2 may be replaced by a ticket product, and 1 also by the tutorial's free
 * one; 3 to 5 wait for the world's special ticket. The choice depends on user data at build time,
 * so a change in tickets or purchases shows after the next GenerateSlots.
 */
#include "ui/shop/UIShopCategoryManagerGacha.h"

#include <stdexcept>
#include <string>

#include "kinds/AssetKind.h"
#include "tables/Shop.h"
#include "tables/TableShopData.h"
#include "userdata/Asset.h"
#include "userdata/PlayInfo.h"
#include "userdata/Shop.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace UI {

namespace {

struct Tickets {
    AssetKind normal;
    AssetKind premium;
    AssetKind special;
};

Tickets TicketsOf(WorldType world) {
    switch (world) {
        case WorldType::Main:
            return {AssetKind::GachaTicket, AssetKind::PremiumGachaTicket, AssetKind::SpecialGachaTicket};
        case WorldType::GoldMine:
        case WorldType::Galaxy:
        case WorldType::DiamondMine:
            // The event worlds share one set of tickets, so a ticket gained in one counts in the
            // others.
            return {AssetKind::EventGachaTicket, AssetKind::EventPremiumGachaTicket,
                    AssetKind::EventSpecialGachaTicket};
    }
    throw std::out_of_range("world type: " + std::to_string(static_cast<int>(world)));
}

}  // namespace

void UIShopCategoryManagerGacha::GenerateSlots() {
    RecycleSlots();
    UserData::UserDataCore* data = User::data();
    if (data == nullptr) return;
    // Done before BeginBuild, because it throws on an unknown world and would otherwise leave the
    // build open.
    const Tickets tickets = TicketsOf(worldType);
    BeginBuild();
    for (const std::string& key : Tables::Shop::GetProducts(worldType, category)) {
        const Tessary::Table::TableShopData* row = Tables::Shop::Get(key);
        if (row == nullptr || row->worldType() != worldType) continue;
        // Staying empty means the row gets no slot, as for slot numbers outside 1 to 5.
        std::string shown;
        platform::Transform* under = hireGradeSlotHolder.get();
        switch (row->slotNo()) {
            case 3:
            case 4:
            case 5:
                // Asks whether the ticket was ever received, not whether one is held, so spending
                // the last one does not hide these products.
                if (data->playInfo()->EverGetAsset(tickets.special)) shown = key;
                under = hireFactorySlotHolder.get();
                break;
            case 2:
                // One premium ticket is enough to swap in the ticket product; with none, the row's
                // own product stays.
                shown = data->asset()->Get(tickets.premium) >= 1 ? Tables::Shop::GetGachaTicketKey(worldType, 2) : key;
                break;
            case 1: {
                const std::string free = Tables::Shop::GetTutorialFreeKey(worldType);
                // The free product comes first until it is bought, even when tickets are held.
                // After that, 1 normal ticket shows the ticket product and 0 shows the row's own.
                if (!free.empty() && !data->shop()->IsBought(free))
                    shown = free;
                else if (data->asset()->Get(tickets.normal) >= 1)
                    shown = Tables::Shop::GetGachaTicketKey(worldType, 1);
                else
                    shown = key;
                break;
            }
            default:
                break;
        }
        if (shown.empty() || under == nullptr) continue;
        // The key may have been swapped above, so the sub item key must come from the shown
        // product's row, not from the loop's row.
        const Tessary::Table::TableShopData* shownRow = Tables::Shop::Get(shown);
        if (shownRow == nullptr) continue;
        (void)GenerateShopSlot(shown, under, shownRow->subItemKey());
    }
    EndBuild();
}

}  // namespace UI
