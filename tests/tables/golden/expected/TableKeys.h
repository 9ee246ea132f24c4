#pragma once
// ===================================
// Tessary Code Gen
// OverWrite : True
// ===================================
// Made from the table sheets at build time; edits here are lost on the next build.

namespace Tessary::Table {

// Every row key of the keyed sheets, in workbook order; each constant's name is its value.
struct TableKeys {
    // Chapter
    static constexpr const char Chapter_1[] = "Chapter_1";
    static constexpr const char Chapter_2[] = "Chapter_2";
};

}  // namespace Tessary::Table
