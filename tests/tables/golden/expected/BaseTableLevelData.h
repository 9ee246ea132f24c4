#pragma once
// ===================================
// Tessary Code Gen
// OverWrite : True
// ===================================
// Made from the table sheets at build time; edits here are lost on the next build.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Tessary/Serialize/SerializeVectors.h"
#include "Tessary/table/FieldInfo.h"
#include "Tessary/table/ITableData.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace Tessary::Table {

// The row schema of the sheet Level: one field per column, in column order.
class BaseTableLevelData : public ::Tessary::Table::ITableData {
public:
    BaseTableLevelData() = default;
    explicit BaseTableLevelData(::std::string key) : ::Tessary::Table::ITableData(::std::move(key)) {}

    virtual void Initialize() {}

    double require() const { return _require; }

    void SetData(const ::std::vector<::std::string>& list) override;
    // The fields in declaration order, as the import matches them to the sheet's columns.
    static const ::std::vector<::Tessary::Table::FieldInfo>& SchemaFields();

private:
    double _require{};
};

}  // namespace Tessary::Table
