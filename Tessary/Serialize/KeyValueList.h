#pragma once

#include <utility>
#include <vector>

namespace Tessary {

template <typename K, typename V>
struct KeyValueData {
    K Key{};
    V Value{};

    KeyValueData() = default;
    KeyValueData(K key, V value) : Key(std::move(key)), Value(std::move(value)) {}
};

// Key and value pairs searched in order; a key may occur more than once, and the first one found answers.
template <typename K, typename V>
class KeyValueList {
public:
    std::vector<KeyValueData<K, V>> list;

    // A position outside the list is the caller's error: it throws std::out_of_range.
    KeyValueData<K, V>& operator[](int i) { return list.at(static_cast<std::size_t>(i)); }
    const KeyValueData<K, V>& operator[](int i) const { return list.at(static_cast<std::size_t>(i)); }

    // The value of the first pair whose key equals key; the default value when none does.
    V GetValue(const K& key) const {
        for (const auto& pair : list) {
            if (pair.Key == key) return pair.Value;
        }
        return V{};
    }

    void Add(K k, V v) { list.emplace_back(std::move(k), std::move(v)); }

    int Count() const { return static_cast<int>(list.size()); }
};

}  // namespace Tessary
