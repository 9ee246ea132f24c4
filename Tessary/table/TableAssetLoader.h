#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tessary/Log/LogEx.h"
#include "Tessary/table/SerializeTableSchema.h"
#include "platform/engine/Resources.h"

namespace Tessary::Table {

// Finds and reads the runtime asset of a table, "Table" + table name. A container registered with the engine's
// resources under that name (tests put fixture tables there) comes first; otherwise the asset file
// <folder>/<name>.json is read and imported into a new container. The folder is, in this order: the one given to
// SetRoot (tests), $SCRAPLINE_TABLES, a "tables" folder beside the program, the build's own asset folder.
class TableAssetLoader {
public:
    static std::filesystem::path Root();
    // Overrides the folder; an empty path restores the search.
    static void SetRoot(const std::filesystem::path& root);

    // The container, or null when there is no such asset (logged once until the shared reset; the caller tries
    // again next time) or it is broken (logged). `owned` keeps a container read from a file. A number cell that
    // holds no number is logged with its row and column and reads as 0.
    template <typename T>
    static T* Load(std::string_view name, std::unique_ptr<T>& owned) {
        if (T* added = platform::Resources::Load<T>(name)) return added;
        auto sheet = ReadAsset(name);
        if (!sheet) return nullptr;
        CheckNumberCells(name, T::Data::SchemaFields(), *sheet);
        auto table = std::make_unique<T>();
        table->sheetName = sheet->sheetName;
        if (!table->Import(*sheet)) ReportImportFailure(name, table->Count());
        owned = std::move(table);
        return owned.get();
    }

    // The imported sheet of an asset file; nothing when the file is missing or broken (each logged; a missing
    // one once until the shared reset). Broken rows are logged and left out.
    static std::optional<SerializeTableSchema> ReadAsset(std::string_view name);
    // Whether each asset file's imported sheet is kept with its text, so that reading the file again with the same
    // text imports nothing (its broken rows are logged again). Off in the game, which reads each table once; the
    // test programs turn it on, since they reset the game before every case and parsing the largest assets was
    // half of a screen test's time.
    static void KeepSheets(bool keep);
    // The same from an asset's text, for fixtures and the loader's fuzz target; `name` only labels the messages.
    static std::optional<SerializeTableSchema> ReadAssetText(std::string_view name, std::string_view text);

    // Logs each number cell of the sheet (by the row schema's field types) that holds text and sets it to "0",
    // what the cell readers would make of it, so that it is said once with the table, row and column.
    static void CheckNumberCells(std::string_view name, const std::vector<FieldInfo>& fields,
                                 SerializeTableSchema& sheet);

private:
    static void ReportImportFailure(std::string_view name, int rowsTaken);
};

}  // namespace Tessary::Table
