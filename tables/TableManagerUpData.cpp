/*
 * Gathers the card and hammer columns of the three grades into lists at load.
 */
#include "tables/TableManagerUpData.h"

namespace Tessary::Table {

void TableManagerUpData::Initialize() {
    BaseTableManagerUpData::Initialize();
    // Clearing keeps each list at three entries if Initialize runs again; the push order sets the
    // index, rare first.
    reqCards.clear();
    reqCards.reserve(3);
    reqCards.push_back(cardRare());
    reqCards.push_back(cardEpic());
    reqCards.push_back(cardLegend());
    reqAssets.clear();
    reqAssets.reserve(3);
    reqAssets.push_back(hammerRare());
    reqAssets.push_back(hammerEpic());
    reqAssets.push_back(hammerLegend());
}

}  // namespace Tessary::Table
