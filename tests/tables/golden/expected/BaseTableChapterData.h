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
#include "kinds/WorldType.h"

namespace Tessary::Table {

// The row schema of the sheet Chapter: one field per column, in column order.
class BaseTableChapterData : public ::Tessary::Table::ITableData {
public:
    BaseTableChapterData() = default;
    explicit BaseTableChapterData(::std::string key) : ::Tessary::Table::ITableData(::std::move(key)) {}

    virtual void Initialize() {}

    ::std::int32_t no() const { return _no; }
    const ::std::string& nameKey() const { return _nameKey; }
    ::WorldType worldType() const { return _worldType; }
    const ::std::vector<::std::string>& tags() const { return _tags; }
    const ::std::vector<::std::vector<::std::int32_t>>& grid() const { return _grid; }
    const ::std::string& icon() const { return _icon; }

    void SetData(const ::std::vector<::std::string>& list) override;
    // The fields in declaration order, as the import matches them to the sheet's columns.
    static const ::std::vector<::Tessary::Table::FieldInfo>& SchemaFields();

private:
    ::std::int32_t _no{};
    ::std::string _nameKey{};
    ::WorldType _worldType{};
    ::std::vector<::std::string> _tags{};
    ::std::vector<::std::vector<::std::int32_t>> _grid{};
    ::std::string _icon{};
};

}  // namespace Tessary::Table
