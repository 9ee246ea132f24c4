#pragma once

#include <memory>

class IPachinkoPlayData;
class IPlayerState;
class IPresentationAssets;
class IRewardTable;
class ISoundTable;
class ISpineTable;
class IUserPropertyLog;

// The neighbours the application flow reaches before they exist in this layer: the tables, the player's records,
// analytics, the pachinko play and the presentation assets. Each is registered by its owner;
// an absent one means that step is skipped. Emptied by Tessary::SingletonRegistry::ResetAll.
class FlowNeighbours {
public:
    static ISoundTable* soundTable();
    static void soundTable(std::shared_ptr<ISoundTable> value);
    static ISpineTable* spineTable();
    static void spineTable(std::shared_ptr<ISpineTable> value);
    static IRewardTable* rewardTable();
    static void rewardTable(std::shared_ptr<IRewardTable> value);
    // None until the save file was read (and so before the title's save step).
    static IPlayerState* playerState();
    static void playerState(std::shared_ptr<IPlayerState> value);
    static IUserPropertyLog* userPropertyLog();
    static void userPropertyLog(std::shared_ptr<IUserPropertyLog> value);
    static IPachinkoPlayData* pachinkoPlayData();
    static void pachinkoPlayData(std::shared_ptr<IPachinkoPlayData> value);
    static IPresentationAssets* presentationAssets();
    static void presentationAssets(std::shared_ptr<IPresentationAssets> value);

    static void Reset();
};
