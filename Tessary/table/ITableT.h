#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Tessary/Serialize/SerializeDictionaryString.h"
#include "Tessary/table/ITable.h"

namespace Tessary::Table {

// A container of rows of class T. T derives from a generated row schema, which lists its fields (SchemaFields) in
// declaration order; the import reads each field's cell from the sheet column of the same name.
template <typename T>
class ITableT : public ITable {
public:
    using Data = T;
    using Datas = SerializeDictionaryString<T>;

    virtual Datas& tableDatas() = 0;
    const Datas& tableDatas() const { return const_cast<ITableT*>(this)->tableDatas(); }

    int Count() const override { return tableDatas().Count(); }

    std::vector<std::string> GetKeysEnumerator() const override {
        std::vector<std::string> keys;
        keys.reserve(tableDatas().size());
        for (const auto& entry : tableDatas()) keys.push_back(entry.first);
        return keys;
    }

    ITableData* GetITableData(const std::string& key) override { return GetData(key); }

    // The row under the key, or null.
    T* GetData(const std::string& key) {
        auto& datas = tableDatas();
        const auto it = datas.find(key);
        return it == datas.end() ? nullptr : &it->second;
    }

    static std::string RemoveUnderBarToken(std::string fieldName) {
        if (fieldName.starts_with('_')) fieldName.erase(0, 1);
        return fieldName;
    }

    bool Import(const SerializeTableSchema& sheet) override {
        auto& datas = tableDatas();
        datas.clear();
        const auto& fields = T::SchemaFields();
        // Each field's column, found once for the whole sheet; none where the sheet lacks it.
        const std::size_t none = sheet.fieldInfos.size();
        std::vector<std::size_t> columns(fields.size(), none);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const std::string name = RemoveUnderBarToken(fields[i].name);
            for (std::size_t c = 0; c < sheet.fieldInfos.size(); ++c) {
                if (sheet.fieldInfos[c].name == name) {
                    columns[i] = c;
                    break;
                }
            }
        }
        bool result = true;
        std::vector<std::string> list;
        list.reserve(fields.size() + 1);
        for (const auto& row : sheet.rows) {
            if (row.datas.empty()) continue;
            list.clear();
            list.push_back(row.datas[0]);
            for (std::size_t i = 0; i + 1 < row.datas.size(); ++i) {
                if (i >= fields.size() || columns[i] == none) {
                    result = false;
                    break;
                }
                // A short row reads its missing cells as empty.
                const std::size_t column = columns[i];
                list.push_back(column < row.datas.size() ? row.datas[column] : std::string());
            }
            if (!result) break;
            T data;
            data.SetData(list);
            if (!datas.contains(data.Key())) {
                std::string key = data.Key();
                datas.insert_or_assign(std::move(key), std::move(data));
            }
        }
        return result;
    }
};

}  // namespace Tessary::Table
