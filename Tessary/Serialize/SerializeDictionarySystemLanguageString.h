#pragma once

#include <string>

#include "Tessary/Serialize/SerializableDictionary.h"
#include "platform/engine/SystemLanguage.h"

namespace Tessary {

// The device language to a text (a message per language); stored keys are the languages' numbers.
class SerializeDictionarySystemLanguageString : public SerializableDictionary<platform::SystemLanguage, std::string> {
public:
    using SerializableDictionary<platform::SystemLanguage, std::string>::SerializableDictionary;
};

template <typename Json>
void to_json(Json& j, const SerializeDictionarySystemLanguageString& d) {
    to_json(j, static_cast<const SerializableDictionary<platform::SystemLanguage, std::string>&>(d));
}
template <typename Json>
void from_json(const Json& j, SerializeDictionarySystemLanguageString& d) {
    from_json(j, static_cast<SerializableDictionary<platform::SystemLanguage, std::string>&>(d));
}

}  // namespace Tessary
