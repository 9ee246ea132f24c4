#pragma once

#include <string>

#include "Tessary/Serialize/SerializableDictionary.h"

namespace Tessary {

// Text key to value, keys compared exactly. Every data table keeps its rows in one, row key to row.
template <typename T>
class SerializeDictionaryString : public SerializableDictionary<std::string, T> {
public:
    using SerializableDictionary<std::string, T>::SerializableDictionary;
};

template <typename Json, typename T>
void to_json(Json& j, const SerializeDictionaryString<T>& d) {
    to_json(j, static_cast<const SerializableDictionary<std::string, T>&>(d));
}
template <typename Json, typename T>
void from_json(const Json& j, SerializeDictionaryString<T>& d) {
    from_json(j, static_cast<SerializableDictionary<std::string, T>&>(d));
}

}  // namespace Tessary
