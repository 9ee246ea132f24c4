/*
 * Turns a factory level into an evolution level, the next level required, a progress share and a
 * rate. The functions build on lists(), which checks the table on first use and keeps either all
 * rows or none, so the rest can index rows by evLv and divide by the last gap. Levels below the
 * last requirement are answered from the rows; later ones are extrapolated. Rows and rate products
 * share one cache that the singleton reset drops.
 */
#include "tables/FactoryEvolution.h"

#include <map>
#include <optional>

#include "Tessary/Log/LogEx.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "tables/Factory.h"
#include "tables/TableFactoryData.h"
#include "tables/TableFactoryEvolutionData.h"

namespace Tables::FactoryEvolution {

using Tessary::BigNum;
using Tessary::Table::TableFactoryData;
using Tessary::Table::TableFactoryEvolutionData;
namespace {

struct Cache {
    // Unset means not gathered yet; a refused table is a set but empty list, so it is checked and
    // reported only once per reset.
    std::optional<std::vector<const TableFactoryEvolutionData*>> rows;
    std::map<FacEvLvUpType, std::vector<BigNum>> evLvRatemultiplications;
};

Cache& State() {
    static Cache cache;
    return cache;
}

// Drops rows and products together, since the products are computed from the rows. References into
// the cache must not be kept across a reset.
void Reset() { State() = Cache{}; }

// The rules beyond the table divide by the last requirement gap; a table without a rising gap would never end.
bool IsValid(const std::vector<const TableFactoryEvolutionData*>& rows) {
    if (rows.size() < 2) {
        LogEx::E(Log::Table, "FactoryEvolution needs at least two rows; it has {0}", static_cast<int>(rows.size()));
        return false;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Position and evLv must agree because other functions use evLv directly as an index into
        // the rows.
        if (rows[i]->evLv() != static_cast<int>(i)) {
            LogEx::E(Log::Table, "FactoryEvolution row {0} has evLv {1}; it must equal its position {2}",
                     rows[i]->Key(), rows[i]->evLv(), static_cast<int>(i));
            return false;
        }
        if (i == 0) continue;
        for (const FacEvLvUpType type : {FacEvLvUpType::typeA, FacEvLvUpType::typeB}) {
            if (rows[i]->GetReqLv(type) <= rows[i - 1]->GetReqLv(type)) {
                LogEx::E(Log::Table, "FactoryEvolution row {0}: the {1} requirement {2} does not rise above {3}",
                         rows[i]->Key(), Tessary::EnumToString(type), rows[i]->GetReqLv(type),
                         rows[i - 1]->GetReqLv(type));
                return false;
            }
        }
    }
    return true;
}

const TableFactoryEvolutionData* Last() {
    const auto& rows = lists();
    return rows.empty() ? nullptr : rows.back();
}

int Req(const TableFactoryEvolutionData* row, FacEvLvUpType type) { return row->GetReqLv(type); }

}  // namespace

const std::vector<const TableFactoryEvolutionData*>& lists() {
    Cache& cache = State();
    if (!cache.rows) {
        Tessary::SingletonRegistry::Enrol(&Reset);
        std::vector<const TableFactoryEvolutionData*> rows;
        for (const auto& [key, row] : datas()) rows.push_back(&row);
        if (!IsValid(rows)) {
            LogEx::E(Log::Table, "FactoryEvolution is refused: every factory stays at evolution level 0");
            rows.clear();
        }
        cache.rows = std::move(rows);
    }
    return *cache.rows;
}

int GetEvolutionLv(const std::string& facKey, int lv) {
    const TableFactoryData* fac = Tables::Factory::Get(facKey);
    if (fac == nullptr) return 0;
    return GetEvolutionLv(fac->evLvUpType(), lv);
}

int GetEvolutionLv(FacEvLvUpType type, int lv) {
    const auto& rows = lists();
    if (rows.empty()) return 0;
    for (const TableFactoryEvolutionData* row : rows) {
        // The comparison is strict, so reaching a requirement already passes that row. With
        // requirements 10, 25 and 50, level 9 gives 0, level 10 gives 1 and level 50 gives 2 + 1 =
        // 3.
        if (Req(row, type) > lv) return row->evLv();
    }
    return rows.back()->evLv() + GetOverCount(type, lv);
}

// With a last requirement of 50 and a gap of 25, levels 50 to 74 give 1 and level 75 gives 2. The
// divisor is above 0 whenever a last row exists, because IsValid demands two rows and a strict
// rise.
int GetOverCount(FacEvLvUpType type, int lv) {
    const TableFactoryEvolutionData* last = Last();
    if (last == nullptr) return 0;
    const int r = Req(last, type);
    if (lv < r) return 0;
    // One step per pattern gap passed, counted at once rather than walked.
    return (lv - r) / GetReqPatternTerm(type) + 1;
}

int GetReqPatternTerm(FacEvLvUpType type) {
    const auto& rows = lists();
    if (rows.size() < 2) return 0;
    return Req(rows[rows.size() - 1], type) - Req(rows[rows.size() - 2], type);
}

int GetOverCountWithEvLv(int evLv) {
    const TableFactoryEvolutionData* last = Last();
    if (last == nullptr) return 0;
    return evLv > last->evLv() ? evLv - last->evLv() : 0;
}

int GetNextRequireLv(FacEvLvUpType type, int lv) {
    const auto& rows = lists();
    if (rows.empty()) return 0;
    const int count = GetOverCount(type, lv);
    // Below the last requirement GetEvolutionLv returns a row's own evLv, so the index stays
    // inside the list.
    if (count < 1) return Req(rows.at(static_cast<std::size_t>(GetEvolutionLv(type, lv))), type);
    return Req(rows.back(), type) + count * GetReqPatternTerm(type);
}

// Starts from an evolution level already reached: with requirements 10, 25 and 50, evLv 2 needs 50
// and evLv 3 needs 50 + 1 * 25 = 75.
int GetNextRequireLvWithEvLv(FacEvLvUpType type, int evLv) {
    const auto& rows = lists();
    if (rows.empty()) return 0;
    if (evLv <= rows.back()->evLv()) return Req(rows.at(static_cast<std::size_t>(evLv)), type);
    return Req(rows.back(), type) + GetOverCountWithEvLv(evLv) * GetReqPatternTerm(type);
}

float GetProgress(FacEvLvUpType type, int curLv) {
    if (lists().empty()) return 0.0f;
    const int e = GetEvolutionLv(type, curLv);
    const int next = GetNextRequireLvWithEvLv(type, e);
    // The share is measured from the requirement passed last, or from 0 at the start. Level 30
    // with requirements 10, 25 and 50 gives (30 - 25) / (50 - 25) = 0.2.
    const int previous = e == 0 ? 0 : GetNextRequireLvWithEvLv(type, e - 1);
    return static_cast<float>(curLv - previous) / static_cast<float>(next - previous);
}

float GetEvRate(FacEvLvUpType type, int evLv) {
    const auto& rows = lists();
    if (rows.empty()) return 1.0f;
    if (evLv <= rows.back()->evLv()) return rows.at(static_cast<std::size_t>(evLv))->GetEvRate(type);
    return rows.back()->GetEvRate(type);
}

BigNum GetTotalEvLvUpRate(FacEvLvUpType type, int evLv) { return _GetTypeAMultiplication(type, evLv); }

const std::vector<BigNum>& _GetTypeMultiplications(FacEvLvUpType type) {
    const auto& rows = lists();
    Cache& cache = State();
    if (const auto found = cache.evLvRatemultiplications.find(type); found != cache.evLvRatemultiplications.end()) {
        return found->second;
    }
    std::vector<BigNum> m;
    m.reserve(rows.size() + 1);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        if (k == 0) {
            m.emplace_back(1.0);
        } else {
            // Entry k is the product of the rates before row k: rates 2, 3 and 5 give 1, 2 and 6,
            // so the last row's rate is not included yet.
            m.push_back(m[k - 1] * BigNum(rows[k - 1]->GetEvRate(type)));
        }
    }
    return cache.evLvRatemultiplications.emplace(type, std::move(m)).first->second;
}

BigNum _GetTypeAMultiplication(FacEvLvUpType type, int evLv) {
    const std::vector<BigNum>& m = _GetTypeMultiplications(type);
    if (m.empty()) return BigNum(1.0);
    const int n = static_cast<int>(m.size());
    if (evLv < n) return m.at(static_cast<std::size_t>(evLv));
    const float r = GetEvRate(type, evLv);
    const float c = static_cast<float>(GetOverCountWithEvLv(evLv));
    // Beyond the table the steps add up instead of multiplying: with rates 2, 3 and 5, evLv 3
    // gives 6 * (5 * 1) = 30 and evLv 4 gives 6 * (5 * 2) = 60.
    return m[static_cast<std::size_t>(n - 1)] * BigNum(r * c);
}

}  // namespace Tables::FactoryEvolution
