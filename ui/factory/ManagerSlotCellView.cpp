/*
 * Deals a slice of the grid's keys out to one row of cards, and refreshes just the cards that hold
 * a key.
 */
#include "ui/factory/ManagerSlotCellView.h"

#include "ui/factory/UISlotManagerCard.h"

namespace UI {

void ManagerSlotCellView::SetData(const std::vector<std::string>& keys, int start) {
    for (size_t i = 0; i < rowCellViews.size(); ++i) {
        UISlotManagerCard* card = rowCellViews[i].get();
        if (card == nullptr) continue;
        const size_t at = static_cast<size_t>(start) + i;
        // With 6 keys and start 4, the first two cards take keys 4 and 5 and later ones get an
        // empty key.
        card->SetData(at < keys.size() ? keys[at] : std::string());
    }
}

void ManagerSlotCellView::OnRefreshCellView() {
    for (const auto& card : rowCellViews)
        if (card && !card->data().key.empty()) card->Refresh();
}

}  // namespace UI
