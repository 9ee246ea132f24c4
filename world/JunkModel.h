#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Tessary/BigNum/BigNum.h"
#include "platform/engine/Vector3.h"
#include "world/DropKeys.h"
#include "world/UnitSpineModel.h"

namespace Tessary::Table {
class TableJunkData;
}
class Stat;

// The state of a junk pile: its hit points (a StatJunk set, refilled only when its index is set) and the scrap
// drop steps already paid out.
class JunkModel : public UnitSpineModel {
public:
    JunkModel(platform::WeakRef<Unit> unit, std::string key, std::string worldKey, std::string spineKey);
    ~JunkModel() override;

    // What one hit did: whether the junk died, and the scrap of the drop steps it reached (one key a piece, read
    // from the junk's kept slots: good until its next hit or death drop).
    struct HitResult {
        bool isDie = false;
        std::span<const std::string> scraps;
    };

    // Drop steps paid out.
    int dropCount() const { return _dropCount; }
    // The world's junk count when this junk was made.
    int junkIndex() const { return junkIndex_; }

    // A pooled junk's next pile: new keys, identifier and skeleton key, no step paid, index 0 and its stat set
    // recomputed on the next read, as a new model would be; its kept drop slots and its stat set stay.
    void Renew(const std::string& newKey, const std::string& newWorldKey, const std::string& newSpineKey);

    JunkModel* SetIndex(int index);
    Stat* stat() const;
    Tessary::BigNum Hp() const;
    Tessary::BigNum MaxHp() const;

    void OnEnter() override { Reset(); }
    void Activate() override { Reset(); }
    void Deactivate() override {}
    void Reset();
    bool IsAlive() const;
    // Applies the truncated damage and pays the drop steps reached; the junk's controller spawns the scrap.
    HitResult OnHit(Tessary::BigNum damage);
    bool IsDropOnHit(const Tessary::BigNum& damage) const;
    // The scrap of the steps reached since the last payout, marked as paid.
    std::vector<std::string> GenerateScraps();
    // The death drop: the row's pieces per death.
    std::vector<std::string> GenerateScrapsWhenDie() const;
    // The same death drop, drawn alike, into the kept slots the hits use.
    std::span<const std::string> DropWhenDie();
    // Count pieces drawn from the row's drop list with the game's seeded generator; none without a list.
    std::vector<std::string> PickScraps(int count) const;
    // Counts the steps reached since the last payout (at most those left) and answers their pieces.
    int GetTotalDropCount();
    float GetCurHpRatio() const;
    std::string GetCurSkinName(bool isFirst) const override;
    platform::Vector3 GetJunkSize() const;
    const Tessary::Table::TableJunkData* tblData() const;

    // The threshold of drop step k: MaxHp minus k steps of MaxHp / scrapDropTotalHit.
    Tessary::BigNum StepThreshold(int k) const;

private:
    int _dropCount = 0;
    int junkIndex_ = 0;
    class StatOwner;
    std::unique_ptr<StatOwner> _statOwner;
    DropKeys _drops;

    // As PickScraps, into the kept slots.
    std::span<const std::string> PickDrops(int count);
};
