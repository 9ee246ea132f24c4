#pragma once

#include <span>
#include <string>
#include <vector>

#include "Tessary/BigNum/BigNum.h"
#include "world/DropKeys.h"

namespace Tessary::Table {
class TableJunkData;
}

// The gold junk of one gold-rush level: its hit points and the scraps and hammers already paid out. A hit answers
// what it dropped; the junk's controller sends it on.
class GoldRushJunkModel {
public:
    struct HitResult {
        bool scrapDropped = false;  // the scrap test passed (the list may be empty)
        std::span<const std::string> scraps;  // the junk's kept slots: good until its next hit
        bool hammerDropped = false;
        int hammers = 0;
        bool isDie = false;
    };

    GoldRushJunkModel() = default;
    GoldRushJunkModel(std::string key, std::string spineKey, int junkIdx)
        : key_(std::move(key)), spineKey_(std::move(spineKey)), junkIdx_(junkIdx) {}

    // Another level's junk for the same controller: the keys written over the strings it holds and the kept drop
    // slots left as they are, so a pooled junk's next level allocates nothing. OnEnter then fills its hit points.
    void Renew(const std::string& key, const std::string& spineKey, int junkIdx);

    const std::string& key() const { return key_; }
    const std::string& spineKey() const { return spineKey_; }
    int junkIdx() const { return junkIdx_; }
    const Tessary::BigNum& maxHp() const { return maxHp_; }
    const Tessary::BigNum& curHp() const { return curHp_; }
    int dropCount() const { return dropCount_; }
    int goldHammerCount() const { return goldHammerCount_; }

    const Tessary::Table::TableJunkData* tblData() const;

    // Full hit points for this level, nothing paid out yet.
    void OnEnter(const Tessary::BigNum& hp);
    void OnExit() { dropCount_ = goldHammerCount_ = 0; }
    HitResult OnHit(Tessary::BigNum damage);

    float GetCurHpRatio() const;
    int GetJunkIdx() const { return junkIdx_; }
    // The first skin whose share of hit points is reached, from intact to broken; empty without skins.
    const std::string& GetCurSkinName(const std::vector<std::string>& skins) const;
    std::vector<std::string> GenerateScrapsWhenDie() const;

private:
    std::string key_;
    std::string spineKey_;
    int junkIdx_ = 0;
    Tessary::BigNum maxHp_;
    Tessary::BigNum curHp_;
    int dropCount_ = 0;
    int goldHammerCount_ = 0;

    // The row's number of equal hit-point shares; a row below 1 reads as 1.
    int TotalHit() const;
    bool IsDropOnHit(const Tessary::BigNum& damage) const;
    bool IsHammerDropOnHit(const Tessary::BigNum& damage) const;
    int GetTotalDropCount();
    int GetGoldHammerDropCount();

    DropKeys drops_;
};
