// A table row of every reader kind, as a generated row schema would read it, for the table fuzz targets.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Tessary/Log/Log.h"
#include "Tessary/table/DBHelper.h"
#include "Tessary/table/ITableT.h"

namespace fuzzsupport {

using Tessary::Table::BasicFieldType;
using Tessary::Table::DBHelper;
using Tessary::Table::FieldInfo;

inline FieldInfo Field(const char* name, BasicFieldType type, bool isList = false) {
    FieldInfo info;
    info.name = name;
    info.type = type;
    info.isList = isList;
    return info;
}

// Columns of each reader kind, as a generated row schema would read them.
class FuzzRow : public Tessary::Table::ITableData {
public:
    // Cell 0 holds the key, which SchemaFields does not list, so each field is read one cell
    // further on than its place there: "i" is entry 0 and cell 1, "bl" is entry 8 and cell 9. A
    // new column has to go in at the matching place in both.
    void SetData(const std::vector<std::string>& list) override {
        _key = DBHelper::GetString(DBHelper::Cell(list, 0), _key);
        i = DBHelper::GetInt(DBHelper::Cell(list, 1), i);
        f = DBHelper::GetFloat(DBHelper::Cell(list, 2), f);
        b = DBHelper::GetBool(DBHelper::Cell(list, 3), b);
        e = DBHelper::GetEnum<Log>(DBHelper::Cell(list, 4), e);
        s = DBHelper::GetStringList(DBHelper::Cell(list, 5), s);
        n = DBHelper::GetIntList(DBHelper::Cell(list, 6), n);
        v = DBHelper::GetVector2List(DBHelper::Cell(list, 7), v);
        c = DBHelper::GetColor(DBHelper::Cell(list, 8), c);
        bl = DBHelper::GetBoolList(DBHelper::Cell(list, 9), bl);
    }
    // The list is built on the first call and shared by reference after that. TableSheetFuzz
    // compares it with the columns found in the sheet.
    static const std::vector<FieldInfo>& SchemaFields() {
        static const std::vector<FieldInfo> fields{
            Field("i", BasicFieldType::Int),           Field("f", BasicFieldType::Float),
            Field("b", BasicFieldType::Bool),          Field("e", BasicFieldType::Enum),
            Field("s", BasicFieldType::String, true),  Field("n", BasicFieldType::Int, true),
            Field("v", BasicFieldType::Vector2, true), Field("c", BasicFieldType::Color),
            Field("bl", BasicFieldType::Bool, true)};
        return fields;
    }

private:
    // The braces give the plain members a zero value. SetData passes each member's current value
    // to its reader, so without them the first row would read uninitialised memory.
    int32_t i{};
    float f{};
    bool b{};
    Log e{};
    std::vector<std::string> s;
    std::vector<int32_t> n;
    std::vector<platform::Vector2> v;
    Tessary::SerializeColor c;
    std::vector<bool> bl;
};

class FuzzTable : public Tessary::Table::ITableT<FuzzRow> {
public:
    // Hands the base class this table's own storage by reference, so what it changes there stays
    // in this object.
    Datas& tableDatas() override { return datas; }

private:
    Datas datas;
};

}  // namespace fuzzsupport
