// ===================================
// Tessary Code Gen
// OverWrite : True
// ===================================
// Made from the table sheets at build time; edits here are lost on the next build.
#include "golden/BaseTableLevelData.h"

#include "Tessary/table/DBHelper.h"

namespace Tessary::Table {

void BaseTableLevelData::SetData(const ::std::vector<::std::string>& list) {
    using ::Tessary::Table::DBHelper;
    _key = DBHelper::GetString(DBHelper::Cell(list, 0), _key);
    _require = DBHelper::GetDouble(DBHelper::Cell(list, 1), _require);
}

const ::std::vector<::Tessary::Table::FieldInfo>& BaseTableLevelData::SchemaFields() {
    static const ::std::vector<::Tessary::Table::FieldInfo> fields{
        {"require", ::Tessary::Table::BasicFieldType::Double, "", false, false, false, false},
    };
    return fields;
}

}  // namespace Tessary::Table
