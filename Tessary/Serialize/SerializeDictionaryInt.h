#pragma once

#include "Tessary/Serialize/SerializableDictionary.h"

namespace Tessary {

// Integer key to value; the table import keeps a sheet's columns in one (column index to cell texts).
template <typename V>
class SerializeDictionaryInt : public SerializableDictionary<int, V> {
public:
    using SerializableDictionary<int, V>::SerializableDictionary;
};

template <typename Json, typename V>
void to_json(Json& j, const SerializeDictionaryInt<V>& d) {
    to_json(j, static_cast<const SerializableDictionary<int, V>&>(d));
}
template <typename Json, typename V>
void from_json(const Json& j, SerializeDictionaryInt<V>& d) {
    from_json(j, static_cast<SerializableDictionary<int, V>&>(d));
}

}  // namespace Tessary
