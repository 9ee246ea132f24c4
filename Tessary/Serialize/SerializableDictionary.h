#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "Tessary/Collections/OrderedMap.h"
#include "Tessary/Serialize/SerializeFields.h"

namespace Tessary {

// A dictionary that can be stored in an asset: the map itself, plus the keys and the values as two parallel
// sequences that exist only for storing and loading. Entries enumerate in the order their keys were first added,
// so a table loaded from an asset gives its rows in stored order.
//
// Stored form (JSON): {"m_keys": [...], "m_values": [...]}.
template <typename K, typename V>
class SerializableDictionary : public OrderedMap<K, V> {
public:
    using Map = OrderedMap<K, V>;
    using Map::Map;

    // The stored sequences; absent (nullopt) once a load has turned them into entries.
    std::optional<std::vector<K>> m_keys;
    std::optional<std::vector<V>> m_values;

    // Before storing: rebuilds both sequences from the entries, one position per entry, in enumeration order.
    void OnBeforeSerialize() {
        m_keys.emplace();
        m_values.emplace();
        m_keys->reserve(this->size());
        m_values->reserve(this->size());
        for (const auto& [k, v] : *this) {
            m_keys->push_back(k);
            m_values->push_back(v);
        }
    }

    // After loading: when both sequences are present and of equal length, the entries are replaced by setting
    // each stored key to its value in stored order (a repeated key keeps its first place and takes its last
    // value), and the sequences are dropped. Otherwise the entries and the sequences stay as they are.
    void OnAfterDeserialize() {
        if (!m_keys || !m_values || m_keys->size() != m_values->size()) return;
        this->clear();
        for (std::size_t i = 0; i < m_keys->size(); ++i)
            this->insert_or_assign((*m_keys)[i], std::move((*m_values)[i]));
        m_keys.reset();
        m_values.reset();
    }

    // The key at a position of the stored sequence; the default key when the position is outside it or the
    // sequence is absent (which it is at run time, after every load).
    K GetKey(int index) const {
        if (!m_keys || index < 0 || static_cast<std::size_t>(index) >= m_keys->size()) return K{};
        return (*m_keys)[static_cast<std::size_t>(index)];
    }

    // The value at a position of the stored sequence, under the same rules as GetKey.
    V GetValue(int index) const {
        if (!m_values || index < 0 || static_cast<std::size_t>(index) >= m_values->size()) return V{};
        return (*m_values)[static_cast<std::size_t>(index)];
    }
};

template <typename Json, typename K, typename V>
void to_json(Json& j, const SerializableDictionary<K, V>& dictionary) {
    Json keys = Json::array();
    Json values = Json::array();
    for (const auto& [k, v] : dictionary) {
        keys.push_back(k);
        values.push_back(v);
    }
    j = Json::object();
    j["m_keys"] = std::move(keys);
    j["m_values"] = std::move(values);
}

namespace SerializeFieldsDetail {

// A stored sequence of numbers; absent when one element is not a number its type can hold (out of range, or a
// fraction for integers), as a record's field keeps its default. Other types read as nlohmann reads them.
template <typename T, typename Json>
std::optional<std::vector<T>> ReadSequence(const Json& array) {
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        std::vector<T> out;
        out.reserve(array.size());
        for (const auto& element : array) {
            if (!element.is_number()) return std::nullopt;
            auto number = NumberAs<T>(element);
            if (!number) return std::nullopt;
            out.push_back(*number);
        }
        return out;
    } else {
        return array.template get<std::vector<T>>();
    }
}

}  // namespace SerializeFieldsDetail

// Reads the stored sequences that are present and applies the load rule above.
template <typename Json, typename K, typename V>
void from_json(const Json& j, SerializableDictionary<K, V>& dictionary) {
    dictionary.m_keys.reset();
    dictionary.m_values.reset();
    if (j.is_object()) {
        if (auto it = j.find("m_keys"); it != j.end() && it->is_array()) {
            dictionary.m_keys = SerializeFieldsDetail::ReadSequence<K>(*it);
        }
        if (auto it = j.find("m_values"); it != j.end() && it->is_array()) {
            dictionary.m_values = SerializeFieldsDetail::ReadSequence<V>(*it);
        }
    }
    dictionary.OnAfterDeserialize();
}

}  // namespace Tessary
