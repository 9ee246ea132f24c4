#include "rules/GoldRushSeatPurchase.h"

#include "rules/Logic_Rush.h"

// The gold rush is the only rush with manager seats, so the key picks nothing yet.
void GoldRushSeatPurchase::Purchase(const std::string& rushKey, int slotIndex) {
    (void)rushKey;
    Logic_Rush::GoldRush::OnPurchaseSlot(slotIndex);
}
