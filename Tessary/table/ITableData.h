#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Tessary::Table {

// Base of every table row: its key and the step that fills it from one sheet row's cells.
class ITableData {
public:
    ITableData() = default;
    explicit ITableData(std::string key) : _key(std::move(key)) {}
    virtual ~ITableData() = default;
    ITableData(const ITableData&) = default;
    ITableData& operator=(const ITableData&) = default;
    ITableData(ITableData&&) = default;
    ITableData& operator=(ITableData&&) = default;

    const std::string& Key() const { return _key; }
    void Key(std::string key) { _key = std::move(key); }

    // Fills the row from the key cell and then one cell per schema field, in field order.
    virtual void SetData(const std::vector<std::string>& list) = 0;

protected:
    std::string _key;
};

}  // namespace Tessary::Table
