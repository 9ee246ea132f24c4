/*
 * Keeps the flow's neighbours in one shared holder, reached through Locator, and gives each a
 * getter and a setter of the same name. A setter takes shared ownership; a getter lends a plain
 * pointer, null until something is registered. Callers therefore check the pointer at each use.
 */
#include "flow/FlowNeighbours.h"

#include "core/Locator.h"
#include "flow/IPachinkoPlayData.h"
#include "flow/IPlayerState.h"
#include "flow/IRewardTable.h"
#include "flow/ISoundTable.h"
#include "flow/ISpineTable.h"
#include "flow/ISpriteAtlas.h"
#include "flow/IUserPropertyLog.h"

namespace {

// One owning slot for each neighbour; a new neighbour needs a slot here and its own getter and
// setter below.
struct FlowHeld {
    std::shared_ptr<ISoundTable> soundTable;
    std::shared_ptr<ISpineTable> spineTable;
    std::shared_ptr<IRewardTable> rewardTable;
    std::shared_ptr<IPlayerState> playerState;
    std::shared_ptr<IUserPropertyLog> userPropertyLog;
    std::shared_ptr<IPachinkoPlayData> pachinkoPlayData;
    std::shared_ptr<IPresentationAssets> presentationAssets;
};

// Every accessor and Reset use the same pair of Locator types, so they all work on the same
// holder.
FlowHeld& HeldFlow() { return Locator<FlowNeighbours, FlowHeld>::held(); }

}  // namespace

// The pointer is borrowed: replacing or clearing the slot may destroy the object, so it should not
// be kept across frames.
ISoundTable* FlowNeighbours::soundTable() { return HeldFlow().soundTable.get(); }
// Registering again releases the holder's share of the former object, and a null value empties the
// slot.
void FlowNeighbours::soundTable(std::shared_ptr<ISoundTable> value) { HeldFlow().soundTable = std::move(value); }
ISpineTable* FlowNeighbours::spineTable() { return HeldFlow().spineTable.get(); }
void FlowNeighbours::spineTable(std::shared_ptr<ISpineTable> value) { HeldFlow().spineTable = std::move(value); }
IRewardTable* FlowNeighbours::rewardTable() { return HeldFlow().rewardTable.get(); }
void FlowNeighbours::rewardTable(std::shared_ptr<IRewardTable> value) { HeldFlow().rewardTable = std::move(value); }
// GameManager's routines ask for this anew on each round, so a player registered late is picked up
// at the next one.
IPlayerState* FlowNeighbours::playerState() { return HeldFlow().playerState.get(); }
void FlowNeighbours::playerState(std::shared_ptr<IPlayerState> value) { HeldFlow().playerState = std::move(value); }
IUserPropertyLog* FlowNeighbours::userPropertyLog() { return HeldFlow().userPropertyLog.get(); }
void FlowNeighbours::userPropertyLog(std::shared_ptr<IUserPropertyLog> value) {
    HeldFlow().userPropertyLog = std::move(value);
}
IPachinkoPlayData* FlowNeighbours::pachinkoPlayData() { return HeldFlow().pachinkoPlayData.get(); }
void FlowNeighbours::pachinkoPlayData(std::shared_ptr<IPachinkoPlayData> value) {
    HeldFlow().pachinkoPlayData = std::move(value);
}
IPresentationAssets* FlowNeighbours::presentationAssets() { return HeldFlow().presentationAssets.get(); }
void FlowNeighbours::presentationAssets(std::shared_ptr<IPresentationAssets> value) {
    HeldFlow().presentationAssets = std::move(value);
}

void FlowNeighbours::Reset() { Locator<FlowNeighbours, FlowHeld>::Clear(); }
