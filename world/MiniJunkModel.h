#pragma once

#include <string>
#include <vector>

#include "Tessary/BigNum/BigNum.h"

namespace Tessary::Table {
class TableJunkData;
}

// A pile of the dismantle mini-game: its hit points and the chip shares already paid out. A hit answers what it
// dropped; the pile's controller sends it on.
class MiniJunkModel {
public:
    enum class State { None = 0, HitReady = 1 };

    struct HitResult {
        bool scrapDropped = false;  // the chip test passed (the list may be empty)
        std::vector<std::string> scraps;
        bool isDie = false;
    };

    MiniJunkModel() = default;
    MiniJunkModel(std::string key, std::string spineKey, int junkHpRatio)
        : key_(std::move(key)), spineKey_(std::move(spineKey)), junkHpRatio_(junkHpRatio) {}

    const std::string& key() const { return key_; }
    const std::string& spineKey() const { return spineKey_; }
    State state() const { return state_; }
    // A pile whose time ran out takes no more hits.
    void SetState(State next) { state_ = next; }
    int dropCount() const { return dropCount_; }
    // Piles destroyed before this one, until it enters.
    int junkHpRatio() const { return junkHpRatio_; }
    const Tessary::BigNum& maxHp() const { return maxHp_; }
    const Tessary::BigNum& curHp() const { return curHp_; }

    const Tessary::Table::TableJunkData* tblData() const;

    // "MINIGAME_JUNKHP" grown by "MINIGAME_JUNKHP_INCREASE" once per pile destroyed before it.
    void OnEnter();
    void OnExit();
    HitResult OnHit(Tessary::BigNum damage);
    float GetCurHpRatio() const;

private:
    std::string key_;
    std::string spineKey_;
    State state_ = State::None;
    int dropCount_ = 0;
    int junkHpRatio_ = 0;
    Tessary::BigNum maxHp_;
    Tessary::BigNum curHp_;

    int TotalHit() const;
    bool IsDropOnHit(const Tessary::BigNum& damage) const;
    int GetTotalDropCount();
};
