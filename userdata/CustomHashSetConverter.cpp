#include "userdata/CustomHashSetConverter.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace UserData {

nlohmann::ordered_json CustomHashSetConverter::WriteJson(const StringSet& set) {
    auto json = nlohmann::ordered_json::object();
    for (const auto& item : set.Items()) json[item] = item;
    return json;
}

StringSet CustomHashSetConverter::ReadJson(const nlohmann::ordered_json& json) {
    if (!json.is_object()) throw std::invalid_argument("a set of texts must be a JSON object");
    StringSet set;
    for (const auto& [name, value] : json.items()) set.Add(name);
    return set;
}

}  // namespace UserData
