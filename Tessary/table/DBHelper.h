#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tessary/Log/LogEx.h"
#include "Tessary/Serialize/SerializeVectors.h"
#include "Tessary/Util/EnumTraits.h"
#include "Tessary/table/FieldInfo.h"
#include "Tessary/table/SheetHeader.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace Tessary::Table {

// The cell readers that generated rows call, one per column type, and the header helpers. Each reader takes the
// cell text and the column's current value and answers the column value; a cell that does not fit never stops a
// load: it gives the documented fallback (logged only for Int and enum cells) and the next column is read.
class DBHelper {
public:
    DBHelper() = delete;

    static constexpr std::string_view INT_ERROR = "int 칼럼에 다른 자료형 넣었습니다. 테이블 확인 필요.";
    static constexpr std::string_view ENUM_ERROR = "Enum 타입 캐스팅 실패 {0}";

    static std::map<int, FieldInfo> CreateFieldInfos(const SheetGrid& rows) {
        return SheetHeader::CreateFieldInfos(rows);
    }

    // Cell k of a row's value list; a cell past the end reads as empty.
    static std::string_view Cell(const std::vector<std::string>& list, std::size_t k) {
        return k < list.size() ? std::string_view(list[k]) : std::string_view();
    }

    static std::string GetString(std::string_view cell, const std::string& def);
    static int32_t GetInt(std::string_view cell, int32_t def);
    static float GetFloat(std::string_view cell, float def);
    static double GetDouble(std::string_view cell, double def);
    static int64_t GetLong(std::string_view cell, int64_t def);
    static uint64_t GetULong(std::string_view cell, uint64_t def);
    static bool GetBool(std::string_view cell, bool def);
    static platform::Vector2 GetVector2(std::string_view cell, const platform::Vector2& def);
    static platform::Vector3 GetVector3(std::string_view cell, const platform::Vector3& def);
    static SerializeVector4 GetVector4(std::string_view cell, const SerializeVector4& def);
    static SerializeColor GetColor(std::string_view cell, const SerializeColor& def);
    // Asset columns keep the resource path; the caller loads it from the resources when it needs the asset.
    static std::string GetAssetObject(std::string_view cell, const std::string& def);

    static std::vector<std::string> GetStringList(std::string_view cell, const std::vector<std::string>& def);
    static std::vector<int32_t> GetIntList(std::string_view cell, const std::vector<int32_t>& def);
    static std::vector<float> GetFloatList(std::string_view cell, const std::vector<float>& def);
    static std::vector<double> GetDoubleList(std::string_view cell, const std::vector<double>& def);
    static std::vector<int64_t> GetLongList(std::string_view cell, const std::vector<int64_t>& def);
    static std::vector<uint64_t> GetULongList(std::string_view cell, const std::vector<uint64_t>& def);
    static std::vector<bool> GetBoolList(std::string_view cell, const std::vector<bool>& def);
    static std::vector<platform::Vector2> GetVector2List(std::string_view cell,
                                                         const std::vector<platform::Vector2>& def);
    static std::vector<platform::Vector3> GetVector3List(std::string_view cell,
                                                         const std::vector<platform::Vector3>& def);
    static std::vector<SerializeVector4> GetVector4List(std::string_view cell,
                                                        const std::vector<SerializeVector4>& def);
    static std::vector<SerializeColor> GetColorList(std::string_view cell, const std::vector<SerializeColor>& def);
    static std::vector<std::string> GetAssetObjectList(std::string_view cell, const std::vector<std::string>& def);

    // Two-dimensional lists are not read from text: basic types give an empty list, the others their default.
    template <typename T>
    static std::vector<std::vector<T>> GetTwoDList(std::string_view, const std::vector<std::vector<T>>&) {
        return {};
    }
    template <typename T>
    static std::vector<std::vector<T>> GetKeepTwoDList(std::string_view, const std::vector<std::vector<T>>& def) {
        return def;
    }

    // Empty: the default stays. Else a name in any case or a number (names joined by "," combine, as flags do);
    // anything else gives the value 0 and the enum error.
    template <DeclaredEnum E>
    static E GetEnum(std::string_view cell, E def) {
        if (cell.empty()) return def;
        if (const auto value = ParseEnumCell<E>(cell)) return *value;
        LogEx::E(Log::to, ENUM_ERROR, std::string(cell));
        return static_cast<E>(0);
    }
    template <DeclaredEnum E>
    static std::vector<E> GetEnumList(std::string_view cell, const std::vector<E>&) {
        std::vector<E> out;
        for (const auto& item : SplitItems(cell)) {
            if (const auto value = ParseEnumCell<E>(item)) out.push_back(*value);
        }
        return out;
    }

    // The items of a list cell: split at ",", empty items dropped, blanks kept.
    static std::vector<std::string> ParserList(std::string_view cell);
    // The groups of a bracketed cell, "(1,2)(3,4)": the texts between brackets, in order.
    static std::vector<std::string> ParserListBrackets(std::string_view cell);

    // Whether a generated row schema (its fields, in order) still matches a sheet's column descriptions.
    static bool IsScriptColummEquls(const std::vector<FieldInfo>& schemaFields, const std::map<int, FieldInfo>& columns);

    // The default cell text of a type: "(0,0)" for Vector2, "(0,0,0)" for Vector3, "(0,0,0,0)" for Vector4 and
    // Color, "" for String and the asset types, "0" otherwise (types tested as bit flags, so ULong and Enum give "").
    static std::string GetDefaultValueForType(BasicFieldType type);

private:
    template <DeclaredEnum E>
    static std::optional<E> ParseEnumCell(std::string_view text) {
        if (const auto value = EnumTraits<E>::Parse(text, true)) return value;
        if (text.find(',') == std::string_view::npos) return std::nullopt;
        using U = typename EnumTraits<E>::Underlying;
        U combined{};
        bool any = false;
        for (const auto& part : ParserList(text)) {
            const auto value = EnumTraits<E>::Parse(part, true);
            if (!value) return std::nullopt;
            combined = static_cast<U>(combined | EnumTraits<E>::ToNumber(*value));
            any = true;
        }
        if (!any) return std::nullopt;
        return EnumTraits<E>::FromNumber(combined);
    }
    static std::vector<std::string> SplitItems(std::string_view cell) { return ParserList(cell); }
};

}  // namespace Tessary::Table
