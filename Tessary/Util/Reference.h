#pragma once

#include <string>
#include <string_view>

namespace Tessary {

enum class eRootType { AssetTessary = 0, Tessary = 1 };
enum class eLibraryType { DB = 0, Art = 1, Template = 2 };

// The framework's folder names and the vocabulary of the table sheets: the marks of skipped rows and sheets, the
// header rows of field names and types, and the type prefixes of enum, list and two-dimensional list columns.
struct Reference {
    static constexpr std::string_view PATH_ASSET = "Assets/";
    static constexpr std::string_view PATH_ASSET_TESSARY = "Assets/Tessary/";
    static constexpr std::string_view PATH_TESSARY = "Tessary/";
    static constexpr std::string_view PATH_DB = "DB/";
    static constexpr std::string_view PATH_ART = "Art/";
    static constexpr std::string_view PATH_TEMPLATE = "Template/";
    static constexpr std::string_view PATH_PREFAB = "Prefab/";
    static constexpr std::string_view PATH_RESOURCES = "Resources/";
    static constexpr std::string_view PATH_RESOURCE_DATA = "ResourceData/";
    static constexpr std::string_view PATH_MANAGER = "Manager/";
    static constexpr std::string_view IgnoreToken = "//";
    static constexpr std::string_view SheetIgnoreToken = "&";
    static constexpr std::string_view FieldNameToken = "DB_FIELD_NAMES";
    static constexpr std::string_view FieldTypeToken = "DB_FIELD_TYPES";
    static constexpr std::string_view ENUM_PREFIX = "enum_";
    static constexpr std::string_view LIST_PREFIX = "list_";
    static constexpr std::string_view LIST2D_PREFIX = "list2d_";

    // Empty for a value outside the enum.
    static std::string GetPath(eRootType root);
    static std::string GetPath(eLibraryType library);
    // Root part, library part and path, joined as they are ("Assets/Tessary/DB/" + path).
    static std::string GetPath(eRootType root, eLibraryType library, std::string_view path = {});
};

}  // namespace Tessary
