/*
 * Stores stats in a dense list, with a table that maps each id to its list position. Adding
 * appends an entry and records its position; removal closes the gap and corrects the table, so
 * both must change together.
 */
#include "world/DicStat.h"

#include <stdexcept>
#include <string>

using Tessary::BigNum;

DicStat::DicStat(std::initializer_list<Entry> values) : DicStat() {
    _entries.reserve(values.size());
    // A kind listed twice keeps its first place and takes the later value.
    for (const auto& [kind, value] : values) Set(kind, value);
}

int DicStat::Slot(STAT kind) {
    const int n = static_cast<int>(kind);
    if (n < 0 || n >= ID_COUNT) throw std::out_of_range("kind: " + std::to_string(n));
    return n;
}

BigNum& DicStat::operator[](STAT kind) {
    int16_t& at = _slots[static_cast<size_t>(Slot(kind))];
    if (at == NONE) {
        at = static_cast<int16_t>(_entries.size());
        _entries.emplace_back(kind, BigNum());
    }
    // The reference points into the vector, so adding or removing an id can invalidate it.
    return _entries[static_cast<size_t>(at)].second;
}

bool DicStat::ContainsKey(STAT kind) const { return _slots[static_cast<size_t>(Slot(kind))] != NONE; }

BigNum DicStat::AddVal(STAT kind, const BigNum& value, bool onlyKey) {
    if (onlyKey && !ContainsKey(kind)) return BigNum();
    return AddVal(kind, value);
}

BigNum DicStat::SubVal(STAT kind, const BigNum& value, bool onlyKey) {
    if (onlyKey && !ContainsKey(kind)) return BigNum();
    return SubVal(kind, value);
}

void DicStat::RemoveSafe(STAT kind) {
    const int16_t at = _slots[static_cast<size_t>(Slot(kind))];
    if (at == NONE) return;
    _entries.erase(_entries.begin() + at);
    _slots[static_cast<size_t>(Slot(kind))] = NONE;
    // Entries after the gap moved down one: removing position 1 of 3 puts the last entry at 1, so
    // its slot changes from 2 to 1.
    for (size_t i = static_cast<size_t>(at); i < _entries.size(); ++i) {
        _slots[static_cast<size_t>(Slot(_entries[i].first))] = static_cast<int16_t>(i);
    }
}

DicStat& DicStat::AddVals(const DicStat& r) {
    for (const auto& [kind, value] : r) AddVal(kind, value);
    return *this;
}

DicStat& DicStat::SubVals(const DicStat& r) {
    // An id absent here starts at 0 and ends as the negated value.
    for (const auto& [kind, value] : r) SubVal(kind, value);
    return *this;
}
