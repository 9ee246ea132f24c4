/*
 * Hands a row's share of the pet keys to its cards, and refreshes the cards in use.
 */
#include "ui/factory/PetSlotCellView.h"

#include "ui/factory/UISlotPetCard.h"

namespace UI {

void PetSlotCellView::SetData(const std::vector<std::string>& keys, int start) {
    for (size_t i = 0; i < rowCellViews.size(); ++i) {
        UISlotPetCard* card = rowCellViews[i].get();
        if (card == nullptr) continue;
        const size_t at = static_cast<size_t>(start) + i;
        // With 9 keys and start 8, the first card takes the last key and the others get an empty
        // one.
        card->SetData(at < keys.size() ? keys[at] : std::string());
    }
}

void PetSlotCellView::OnRefreshCellView() {
    for (const auto& card : rowCellViews)
        if (card && !card->key().empty()) card->Refresh();
}

}  // namespace UI
