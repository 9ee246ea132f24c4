/*
 * Resets the run-time state and asks the pachinko data, when some is registered, whether a game is
 * running.
 */
#include "flow/RuntimeDataManager.h"

#include "flow/FlowNeighbours.h"
#include "flow/IPachinkoPlayData.h"

void RuntimeDataManager::Init() {
    asset.clear();
    bigset.clear();
    curWorldkey.clear();
    shopTabType_ = ShopTabType::Package;
    libraryTabType_ = LibraryTabType::Product;
    miniGameGoldNut = 0;
    if (IPachinkoPlayData* pachinko = FlowNeighbours::pachinkoPlayData()) pachinko->Init();
    goldRushHammer = 0;
    // This flag starts as false in the class and becomes true only with this reset.
    isOnHudLvUpButton = true;
    isOnSmartButton = false;
    startGoldRush = false;
    isPlayStory = false;
    isPlayNewProduct = false;
}

void RuntimeDataManager::ClearCachedResource() {
    // Keeps the keys and zeroes their values, whereas Init removes the entries.
    for (auto& [kind, amount] : asset) amount = 0;
    for (auto& [kind, amount] : bigset) amount = Tessary::BigNum();
}

bool RuntimeDataManager::IsPlayingPachinko() const {
    const IPachinkoPlayData* pachinko = FlowNeighbours::pachinkoPlayData();
    return pachinko != nullptr && pachinko->isPlaying();
}
