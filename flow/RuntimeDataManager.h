#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "core/SingletonMono.h"
#include "kinds/ShopTabType.h"

enum class LibraryTabType { Product = 0, Story = 1 };

// Run-time state of this process that is never saved: the world being played, the currency amounts still flying in
// with rewards, tab choices, mini-game and gold-rush counters and a few flags. Currency amounts are kept by the
// kind's number.
class RuntimeDataManager : public SingletonMono<RuntimeDataManager> {
public:
    std::string curWorldkey;
    std::map<int, int64_t> asset;
    std::map<int, Tessary::BigNum> bigset;
    bool isOnHudLvUpButton = false;
    bool isOnSmartButton = false;
    int miniGameGoldNut = 0;
    bool isPlayStory = false;
    bool isPlayNewProduct = false;
    bool isEnterRush = false;
    bool startGoldRush = false;
    int goldRushHammer = 0;

    ShopTabType shopTabType() const { return shopTabType_; }
    void shopTabType(ShopTabType value) { shopTabType_ = value; }
    LibraryTabType libraryTabType() const { return libraryTabType_; }
    void libraryTabType(LibraryTabType value) { libraryTabType_ = value; }

    // The title's reset; isEnterRush is left as it is.
    void Init();
    void Fin() {}
    void SetCacheAsset(int assetKind, int64_t value) { asset[assetKind] = value; }
    void SetCacheBigset(int bigsetKind, const Tessary::BigNum& value) { bigset[bigsetKind] = value; }
    void EnterWorld(const std::string& worldKey) { curWorldkey = worldKey; }
    // Every run-time amount back to zero.
    void ClearCachedResource();
    void OnEnterGoldRush() { goldRushHammer = 0; }
    void OnEnterMiniGame() { miniGameGoldNut = 0; }
    bool IsPlayingPachinko() const;

private:
    ShopTabType shopTabType_ = ShopTabType::Package;
    LibraryTabType libraryTabType_ = LibraryTabType::Product;
};
