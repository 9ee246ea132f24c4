/*
 * Keeps a junk's hit points and pays out scrap as they fall. MaxHp is cut into equal steps; OnHit
 * lowers the hit points, GetTotalDropCount turns the steps passed into pieces and moves _dropCount
 * on, and the pick functions draw that many keys. Hp and MaxHp live in a stat set that reads key,
 * world and index back through StatOwner, so a change to these has to mark the set dirty. Reset
 * then fills Hp to MaxHp and starts the steps over.
 */
#include "world/JunkModel.h"

#include "Tessary/Log/LogEx.h"
#include "core/Rands.h"
#include "tables/TableJunkData.h"
#include "tables/Junk.h"
#include "world/IJunkStatHandler.h"
#include "world/StatJunk.h"

using Tessary::BigNum;

// The junk's stat set reads back through this owner, so the model's own fields keep their names.
class JunkModel::StatOwner : public IJunkStatHandler {
public:
    explicit StatOwner(const JunkModel& model) : _model(model) {}
    Stat* stat() const override { return _stat.get(); }
    void stat(std::unique_ptr<Stat> value) override { _stat = std::move(value); }
    const std::string& key() const override { return _model.key(); }
    const std::string& worldKey() const override { return _model.worldKey(); }
    WorldType worldType() const override { return _model.worldType(); }
    int junkIndex() const override { return _model.junkIndex_; }

private:
    const JunkModel& _model;
    std::unique_ptr<Stat> _stat;
};

JunkModel::JunkModel(platform::WeakRef<Unit> owner, std::string junkKey, std::string world, std::string spine)
    : UnitSpineModel(owner, std::move(junkKey), std::move(world), std::move(spine)),
      _statOwner(std::make_unique<StatOwner>(*this)) {
    // The owner has to exist first, because the set is created with a reference to it.
    _statOwner->stat(Stat::Create<StatJunk>(static_cast<IJunkStatHandler&>(*_statOwner)));
}

// Defaulted here, where StatOwner is a complete type, as the unique_ptr needs to delete it.
JunkModel::~JunkModel() = default;

void JunkModel::Renew(const std::string& newKey, const std::string& newWorldKey, const std::string& newSpineKey) {
    UnitModel::Renew(newKey, newWorldKey);
    spineKey = newSpineKey;
    _dropCount = 0;
    // SetIndex therefore has to come after Renew, or its index is lost.
    junkIndex_ = 0;
    stat()->SetDirty();
}

JunkModel* JunkModel::SetIndex(int index) {
    junkIndex_ = index;
    stat()->SetDirty();
    return this;
}

Stat* JunkModel::stat() const { return _statOwner->stat(); }
BigNum JunkModel::Hp() const { return stat()->Get(STAT::Hp); }
BigNum JunkModel::MaxHp() const { return stat()->Get(STAT::MaxHp); }

void JunkModel::Reset() {
    stat()->Set(STAT::Hp, MaxHp());
    _dropCount = 0;
}

bool JunkModel::IsAlive() const { return Hp() > BigNum(0); }

JunkModel::HitResult JunkModel::OnHit(BigNum damage) {
    damage.Truncate();
    stat()->Set(STAT::Hp, BigNum::Max(BigNum(0), Hp() - damage));
    HitResult result;
    if (IsDropOnHit(damage)) result.scraps = PickDrops(GetTotalDropCount());
    result.isDie = Hp() < BigNum(1);
    return result;
}

// For 100 hit points and 5 steps, step 1 lies at 80, step 2 at 60 and step 5 at 0.
BigNum JunkModel::StepThreshold(int k) const {
    const auto* row = tblData();
    const BigNum total(row != nullptr ? row->scrapDropTotalHit() : 0);
    const BigNum step = MaxHp() / total;  // a quotient by 0 is 0
    return MaxHp() - step * BigNum(k);
}

// OnHit asks this after taking the damage off: with 85 of 100 left and steps of 20, a hit of 15
// tests 70 against 80 and passes, yet GetTotalDropCount finds 85 above 80 and pays nothing.
bool JunkModel::IsDropOnHit(const BigNum& damage) const {
    // Looks one hit ahead, so a step just reached is never missed; GetTotalDropCount decides what is paid.
    return Hp() - damage <= StepThreshold(_dropCount + 1);
}

int JunkModel::GetTotalDropCount() {
    const auto* row = tblData();
    if (row == nullptr) return 0;
    // Taken before the loop moves _dropCount, so count alone is measured against it. With 100 hit
    // points, 5 steps, 2 pieces a step and none paid, a fall to 55 passes 80 and 60 but not 40:
    // two steps, 4 pieces.
    const int remaining = row->scrapDropTotalHit() - _dropCount;
    int count = 0;
    while (count < remaining && Hp() <= StepThreshold(_dropCount + 1)) {
        ++_dropCount;
        ++count;
    }
    // Every step passed pays its pieces; the count of steps is what is capped, at those left.
    return count * row->scrapDropPerHit();
}

std::vector<std::string> JunkModel::GenerateScraps() { return PickScraps(GetTotalDropCount()); }

std::vector<std::string> JunkModel::GenerateScrapsWhenDie() const {
    const auto* row = tblData();
    return PickScraps(row != nullptr ? row->scrapDropPerDeath() : 0);
}

std::span<const std::string> JunkModel::DropWhenDie() {
    const auto* row = tblData();
    return PickDrops(row != nullptr ? row->scrapDropPerDeath() : 0);
}

std::span<const std::string> JunkModel::PickDrops(int count) {
    const auto* row = tblData();
    if (row == nullptr || row->scrapDropList().empty()) return {};
    const auto& list = row->scrapDropList();
    return _drops.Fill(count, [&list](std::string& slot) {
        slot = list[static_cast<size_t>(Rands::RangeEx(0, static_cast<int>(list.size())))];
    });
}

std::vector<std::string> JunkModel::PickScraps(int count) const {
    const auto* row = tblData();
    std::vector<std::string> keys;
    // The count check also keeps a negative number out of reserve, where the cast would make it
    // huge.
    if (row == nullptr || count <= 0 || row->scrapDropList().empty()) return keys;
    const auto& list = row->scrapDropList();
    keys.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) keys.push_back(list[static_cast<size_t>(Rands::RangeEx(0, static_cast<int>(list.size())))]);
    return keys;
}

float JunkModel::GetCurHpRatio() const { return static_cast<float>(Hp() / MaxHp()); }

std::string JunkModel::GetCurSkinName(bool isFirst) const {
    (void)isFirst;
    const std::vector<std::string>& skins = GetSkinNames();
    if (skins.empty()) return {};
    const int n = static_cast<int>(skins.size());
    const float ratio = GetCurHpRatio();
    for (int i = 0; i < n; ++i) {
        // With 4 skins the bars are 0.75, 0.5, 0.25 and 0, so a ratio of 0.6 takes the second
        // skin. The last bar is 0, which a ratio of 0 or more meets.
        if (ratio >= static_cast<float>(n - 1 - i) / static_cast<float>(n)) return skins[static_cast<size_t>(i)];
    }
    LogEx::E(Log::to, " 이 상황에 온다는건 뭔가 잘못된 상황입니다. 로직검증 필요합니다 {0} {1} {2}",
             1.0f / static_cast<float>(n), ratio, n);
    return {};
}

platform::Vector3 JunkModel::GetJunkSize() const {
    const auto* row = tblData();
    const float s = row != nullptr ? row->scaleRate() : 1.0f;
    return platform::Vector3(s, s, s);
}

const Tessary::Table::TableJunkData* JunkModel::tblData() const { return Tables::Junk::Get(key()); }
