#pragma once

#include <string>
#include <vector>

#include "Tessary/table/ITableData.h"
#include "Tessary/table/SerializeTableSchema.h"

namespace Tessary::Table {

// Base of every table container: rows by text key, in sheet order.
class ITable {
public:
    virtual ~ITable() = default;

    // The sheet the table was imported from; nothing reads it while the game runs.
    std::string sheetName;

    virtual int Count() const = 0;
    // The row keys in row order.
    virtual std::vector<std::string> GetKeysEnumerator() const = 0;
    virtual ITableData* GetITableData(const std::string& key) = 0;
    // Replaces the rows with those of an imported sheet; false when a row did not fit the row schema.
    virtual bool Import(const SerializeTableSchema& sheet) = 0;
};

}  // namespace Tessary::Table
