/*
 * Builds a set of texts from the keys of a dictionary whose values are all true, so order and
 * equality come from that dictionary.
 */
#pragma once

#include <string>
#include <vector>

#include "userdata/HashDictionary.h"

namespace UserData {

// A set of texts, enumerated in the dictionaries' order (insertion order, freed slots reused).
class StringSet {
public:
    StringSet() = default;
    StringSet(std::initializer_list<std::string> items) {
        // A repeated text is dropped without notice: {"a", "b", "a"} gives two items.
        for (const auto& s : items) Add(s);
    }

    // False means the text was there already.
    bool Add(const std::string& item) { return items.TryAdd(item, true); }
    bool Remove(const std::string& item) { return items.Remove(item); }
    bool Contains(const std::string& item) const { return items.ContainsKey(item); }
    int Count() const { return items.Count(); }
    void Clear() { items.Clear(); }
    std::vector<std::string> Items() const { return items.Keys(); }

    friend bool operator==(const StringSet& a, const StringSet& b) { return a.items == b.items; }

private:
    HashDictionary<std::string, bool> items;
};

}  // namespace UserData
