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

struct Held {
    std::shared_ptr<ISoundTable> soundTable;
    std::shared_ptr<ISpineTable> spineTable;
    std::shared_ptr<IRewardTable> rewardTable;
    std::shared_ptr<IPlayerState> playerState;
    std::shared_ptr<IUserPropertyLog> userPropertyLog;
    std::shared_ptr<IPachinkoPlayData> pachinkoPlayData;
    std::shared_ptr<IPresentationAssets> presentationAssets;
};

Held& H() { return Locator<FlowNeighbours, Held>::held(); }

}  // namespace

ISoundTable* FlowNeighbours::soundTable() { return H().soundTable.get(); }
void FlowNeighbours::soundTable(std::shared_ptr<ISoundTable> value) { H().soundTable = std::move(value); }
ISpineTable* FlowNeighbours::spineTable() { return H().spineTable.get(); }
void FlowNeighbours::spineTable(std::shared_ptr<ISpineTable> value) { H().spineTable = std::move(value); }
IRewardTable* FlowNeighbours::rewardTable() { return H().rewardTable.get(); }
void FlowNeighbours::rewardTable(std::shared_ptr<IRewardTable> value) { H().rewardTable = std::move(value); }
IPlayerState* FlowNeighbours::playerState() { return H().playerState.get(); }
void FlowNeighbours::playerState(std::shared_ptr<IPlayerState> value) { H().playerState = std::move(value); }
IUserPropertyLog* FlowNeighbours::userPropertyLog() { return H().userPropertyLog.get(); }
void FlowNeighbours::userPropertyLog(std::shared_ptr<IUserPropertyLog> value) {
    H().userPropertyLog = std::move(value);
}
IPachinkoPlayData* FlowNeighbours::pachinkoPlayData() { return H().pachinkoPlayData.get(); }
void FlowNeighbours::pachinkoPlayData(std::shared_ptr<IPachinkoPlayData> value) {
    H().pachinkoPlayData = std::move(value);
}
IPresentationAssets* FlowNeighbours::presentationAssets() { return H().presentationAssets.get(); }
void FlowNeighbours::presentationAssets(std::shared_ptr<IPresentationAssets> value) {
    H().presentationAssets = std::move(value);
}

void FlowNeighbours::Reset() { Locator<FlowNeighbours, Held>::Clear(); }
