#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tessary/table/SerializeTableSchema.h"

namespace Tessary::Table {

// The runtime asset of one table: the imported sheet as JSON,
//   {"sheetName": "Define",
//    "fieldInfos": [{"name": "key", "type": "String", "enumName": "", "isList": false, "is2DList": false,
//                    "isCustom": false}, ...],
//    "rows": [["DISMANTLE_TOUCH_ATK", "1", ""], ...]}
// The build writes it; the game reads it when a table is first asked for.
class TableAssetFormat {
public:
    static std::string Write(const SerializeTableSchema& sheet);

    // The sheet, or nothing with the reason in `error` when the text is not such an object. A row or column entry
    // of the wrong shape is left out and described in `problems`, so one broken row costs only itself.
    static std::optional<SerializeTableSchema> Read(std::string_view text, std::string& error,
                                                    std::vector<std::string>& problems);
};

}  // namespace Tessary::Table
