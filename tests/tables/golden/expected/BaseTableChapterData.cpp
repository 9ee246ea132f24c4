// ===================================
// Tessary Code Gen
// OverWrite : True
// ===================================
// Made from the table sheets at build time; edits here are lost on the next build.
#include "golden/BaseTableChapterData.h"

#include "Tessary/table/DBHelper.h"

namespace Tessary::Table {

// Cell 0 holds the row key and cells 1 to 6 hold the fields, so the cell numbers here must stay in
// step with the order of SchemaFields. Each field's present value is passed along with its cell.
void BaseTableChapterData::SetData(const ::std::vector<::std::string>& list) {
    using ::Tessary::Table::DBHelper;
    _key = DBHelper::GetString(DBHelper::Cell(list, 0), _key);
    _no = DBHelper::GetInt(DBHelper::Cell(list, 1), _no);
    _nameKey = DBHelper::GetString(DBHelper::Cell(list, 2), _nameKey);
    _worldType = DBHelper::GetEnum<::WorldType>(DBHelper::Cell(list, 3), _worldType);
    _tags = DBHelper::GetStringList(DBHelper::Cell(list, 4), _tags);
    _grid = DBHelper::GetTwoDList<::std::int32_t>(DBHelper::Cell(list, 5), _grid);
    // The schema types this column as Texture, yet the row stores it as a string.
    _icon = DBHelper::GetAssetObject(DBHelper::Cell(list, 6), _icon);
}

// The key has no entry here, so entry i describes cell i + 1: tags is entry 3 and is read from
// cell 4.
const ::std::vector<::Tessary::Table::FieldInfo>& BaseTableChapterData::SchemaFields() {
    // Built on the first call and shared by later ones, so the returned reference stays valid. The
    // second flag is set only for tags, read with GetStringList, and the third only for grid, read
    // with GetTwoDList.
    static const ::std::vector<::Tessary::Table::FieldInfo> fields{
        {"no", ::Tessary::Table::BasicFieldType::Int, "", false, false, false, false},
        {"nameKey", ::Tessary::Table::BasicFieldType::String, "", false, false, false, false},
        {"worldType", ::Tessary::Table::BasicFieldType::Enum, "WorldType", false, false, false, false},
        {"tags", ::Tessary::Table::BasicFieldType::String, "", false, true, false, false},
        {"grid", ::Tessary::Table::BasicFieldType::Int, "", false, false, true, false},
        {"icon", ::Tessary::Table::BasicFieldType::Texture, "", false, false, false, false},
    };
    return fields;
}

}  // namespace Tessary::Table
