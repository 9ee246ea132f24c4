#pragma once

#include <vector>

#include "Tessary/BigNum/BigNum.h"

// The gold rush's rules over the player's saved state: the rush cards, the junk's hit points per level, the
// rush-manager slots with their gem prices and the automatic placement of rush managers.
struct Logic_Rush {
    struct GoldRush {
        static constexpr int maxSlotCount = 8;
        static constexpr int packageSlotCount = 2;

        // The card stock has reached "RUSH_CARD_MAX".
        static bool HasEnoughRushCard();
        // Seconds until the stock is full again.
        static double GetLeftSecForMax();
        // Spends one card for a battle; without a card nothing is spent.
        static void SubGoldRushCard();

        // Hit points of the junk at level idx + 1: the table's value, grown by "RUSH_GOLD_JUNKHPINC" per level past
        // its last row, times the research stat; never below 1.
        static Tessary::BigNum GetJunkHP(int idx);

        static bool IsPackageSlot(int idx) { return idx < packageSlotCount; }
        static std::vector<int> GetPacakageSlotIdxs() { return {0, 1}; }
        static void AddPackageSlot();

        // Gem price of a slot, 0 to 7 (std::out_of_range otherwise).
        static int GetSlotGemCost(int slotIdx);
        // The next slot the player can buy; the package slots count as taken.
        static int GetCurPurchaseSlotIdx();
        static void OnPurchaseSlot(int slotIdx);

        static void AutoEquipManagers();
        static void _RemoveRushManagers();
        static void _EquipAllManagers();

        // Forgets the price table so that a test can start from other tuning values.
        static void ResetSlotCosts();
    };
};
