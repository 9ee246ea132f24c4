#pragma once

#include <string>
#include <string_view>

namespace Tessary::Table {

// The kind of a sheet column, as its type cell names it. The numbers are bit flags: asset kinds share no bit with
// the rest, and ULong and Enum include the bit of String.
enum class BasicFieldType {
    Undefined = 0,
    Bool = 1,
    Int = 2,
    Float = 4,
    Double = 5,
    Long = 6,
    String = 8,
    ULong = 9,
    Enum = 10,
    Vector2 = 16,
    Vector3 = 32,
    Vector4 = 64,
    Color = 128,
    GameObject = 256,
    Texture = 512,
    Material = 1024,
    AudioClip = 2048,
};

// The name a type cell uses for a kind ("Int", "Vector2", "GameObject"); "Undefined" for Undefined.
std::string_view BasicFieldTypeName(BasicFieldType type);
// The kind a type cell names, letters compared without regard to case; Undefined when none matches. "Enum" and
// "Undefined" are not names a type cell can use.
BasicFieldType BasicFieldTypeFromName(std::string_view name);
// True for the four asset-reference kinds.
bool IsAssetType(BasicFieldType type);

}  // namespace Tessary::Table
