/*
 * Translates column kinds to names and back, and picks out the asset kinds by value. Both
 * directions scan NAMES, so a kind absent from that table would be written as "Undefined" and
 * could not be read from a type cell.
 */
#include "Tessary/table/BasicFieldType.h"

#include <array>
#include <cctype>
#include <utility>

namespace Tessary::Table {
namespace {

// The size must be kept equal to the number of entries: too many fail to compile, too few leave
// Undefined entries with empty names.
constexpr std::array<std::pair<BasicFieldType, std::string_view>, 17> NAMES{{
    {BasicFieldType::Undefined, "Undefined"},
    {BasicFieldType::Bool, "Bool"},
    {BasicFieldType::Int, "Int"},
    {BasicFieldType::Float, "Float"},
    {BasicFieldType::Double, "Double"},
    {BasicFieldType::Long, "Long"},
    {BasicFieldType::String, "String"},
    {BasicFieldType::ULong, "ULong"},
    {BasicFieldType::Enum, "Enum"},
    {BasicFieldType::Vector2, "Vector2"},
    {BasicFieldType::Vector3, "Vector3"},
    {BasicFieldType::Vector4, "Vector4"},
    {BasicFieldType::Color, "Color"},
    {BasicFieldType::GameObject, "GameObject"},
    {BasicFieldType::Texture, "Texture"},
    {BasicFieldType::Material, "Material"},
    {BasicFieldType::AudioClip, "AudioClip"},
}};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The casts matter because std::tolower is undefined for negative values, which a plain
        // char can hold for non-ASCII bytes.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string_view BasicFieldTypeName(BasicFieldType type) {
    for (const auto& [value, name] : NAMES) {
        if (value == type) return name;
    }
    return "Undefined";
}

// "int" and "INT" both give Int, but blanks are not trimmed, so " Int" gives Undefined.
BasicFieldType BasicFieldTypeFromName(std::string_view name) {
    for (const auto& [value, typeName] : NAMES) {
        if (value == BasicFieldType::Undefined || value == BasicFieldType::Enum) continue;
        if (EqualsIgnoreCase(typeName, name)) return value;
    }
    return BasicFieldType::Undefined;
}

bool IsAssetType(BasicFieldType type) {
    const int v = static_cast<int>(type);
    return v == 256 || v == 512 || v == 1024 || v == 2048;
}

}  // namespace Tessary::Table
