/*
 * Creates a new adapter over the player's records for each of four holders and installs it. The
 * table and shop holders receive sole ownership, the flow and title holders a shared pointer.
 */
#include "userdata/PlayerRecordNeighbours.h"

#include <memory>

#include "flow/FlowNeighbours.h"
#include "flow/TitleNeighbours.h"
#include "tables/ShopTableState.h"
#include "tables/TablePlayerState.h"
#include "userdata/PlayerStart.h"
#include "userdata/RecordPlayerState.h"
#include "userdata/RecordShopTableState.h"
#include "userdata/RecordTablePlayerState.h"

void PlayerRecordNeighbours::Register() {
    TablePlayerState::Install(std::make_unique<RecordTablePlayerState>());
    ShopTableState::Install(std::make_unique<RecordShopTableState>());
    FlowNeighbours::playerState(std::make_shared<RecordPlayerState>());
    TitleNeighbours::playerStart(std::make_shared<PlayerStart>());
}
