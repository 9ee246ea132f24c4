#pragma once

#include <string>

#include "Tessary/table/BasicFieldType.h"

namespace Tessary::Table {

// One sheet column as its header rows describe it.
struct FieldInfo {
    std::string name;
    BasicFieldType type = BasicFieldType::Undefined;
    std::string enumName;
    bool skip = false;
    bool isList = false;
    bool is2DList = false;
    bool isCustom = false;

    bool operator==(const FieldInfo&) const = default;
};

}  // namespace Tessary::Table
