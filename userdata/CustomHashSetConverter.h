#pragma once

#include <nlohmann/json_fwd.hpp>

#include "userdata/StringSet.h"

namespace UserData {

// Writes a set of texts as an object whose members are named and valued by the elements; reads the member names
// back and ignores the values. Records attach it to their set members.
struct CustomHashSetConverter {
    static nlohmann::ordered_json WriteJson(const StringSet& set);
    // A value that is not an object is an error.
    static StringSet ReadJson(const nlohmann::ordered_json& json);
};

}  // namespace UserData
