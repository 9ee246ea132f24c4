/*
 * Turns each pass key into a number and compares the numbers, so received rewards move back by a
 * fixed offset.
 */
#include "tables/LvPassSortByAscending.h"

#include "tables/PassType.h"
#include "tables/ShopTableState.h"
#include "tables/TableLevelPassData.h"
#include "tables/generated/TablesLevelPass.h"

int LvPassSortByAscending::Compare(const std::string& a, const std::string& b) const {
    const int pa = CalcPriority(a);
    const int pb = CalcPriority(b);
    return pa < pb ? -1 : (pa > pb ? 1 : 0);
}

int LvPassSortByAscending::CalcPriority(const std::string& passKey) {
    const auto* row = Tables::LevelPass::Get(passKey);
    // A key without a row gets 0 and so sorts ahead of positive requirements.
    if (row == nullptr) return 0;
    bool received = false;
    switch (row->passType()) {
        case PassType::GoldRush:
            received = ShopTableState::IsGoldRushPassReceived(passKey);
            break;
        case PassType::Level:
            received = ShopTableState::IsLevelPassReceived(passKey);
            break;
    }
    // A received reward needing level 20 gets 1020 and follows an unreceived one at 500; this
    // grouping relies on requirements less than 1000 apart.
    return row->require() + (received ? 1000 : 0);
}
