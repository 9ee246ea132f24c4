#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "Tessary/BigNum/BigNum.h"
#include "kinds/STAT.h"

// Stat values by id, in the order the ids were added. Reading an absent id adds it at 0. The ids are a small fixed
// range, so a slot table finds each in one step and a recomputation that writes the same ids allocates nothing.
class DicStat {
public:
    using Entry = std::pair<STAT, Tessary::BigNum>;

    DicStat() { _slots.fill(NONE); }
    explicit DicStat(int capacity) : DicStat() { _entries.reserve(static_cast<size_t>(capacity)); }
    DicStat(std::initializer_list<Entry> values);

    // The value; an absent id is first added with 0. std::out_of_range for a value outside the stat ids.
    Tessary::BigNum& operator[](STAT kind);
    Tessary::BigNum Get(STAT kind) { return (*this)[kind]; }
    Tessary::BigNum Set(STAT kind, const Tessary::BigNum& value) { return (*this)[kind] = value; }
    Tessary::BigNum AddVal(STAT kind, const Tessary::BigNum& value) { return (*this)[kind] += value; }
    Tessary::BigNum SubVal(STAT kind, const Tessary::BigNum& value) { return (*this)[kind] -= value; }
    // With onlyKey an absent id stays absent and 0 is returned.
    Tessary::BigNum AddVal(STAT kind, const Tessary::BigNum& value, bool onlyKey);
    Tessary::BigNum SubVal(STAT kind, const Tessary::BigNum& value, bool onlyKey);
    void RemoveSafe(STAT kind);
    DicStat& AddVals(const DicStat& r);
    DicStat& SubVals(const DicStat& r);

    bool ContainsKey(STAT kind) const;
    int Count() const { return static_cast<int>(_entries.size()); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    static constexpr int ID_COUNT = static_cast<int>(STAT::R_Burning_IncTime) + 1;
    static constexpr int16_t NONE = -1;
    static int Slot(STAT kind);

    std::vector<Entry> _entries;
    std::array<int16_t, ID_COUNT> _slots{};
};
