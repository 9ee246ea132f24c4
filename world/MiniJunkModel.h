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
        : key(std::move(key)), spineKey(std::move(spineKey)), junkHpRatio(junkHpRatio) {}

    std::string key;
    std::string spineKey;
    State state = State::None;
    int dropCount = 0;
    int junkHpRatio = 0;  // piles destroyed before this one, until it enters
    Tessary::BigNum maxHp;
    Tessary::BigNum curHp;

    const Tessary::Table::TableJunkData* tblData() const;

    // "MINIGAME_JUNKHP" grown by "MINIGAME_JUNKHP_INCREASE" once per pile destroyed before it.
    void OnEnter();
    void OnExit();
    HitResult OnHit(Tessary::BigNum damage);
    float GetCurHpRatio() const;

private:
    int TotalHit() const;
    bool IsDropOnHit(const Tessary::BigNum& damage) const;
    int GetTotalDropCount();
};
