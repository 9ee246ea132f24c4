// Sheet reader: any bytes as a CSV sheet, through the header rows into a table of every reader kind.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Tessary/table/CsvSheetReader.h"
#include "Tessary/table/DBHelper.h"
#include "Tessary/table/SheetHeader.h"
#include "platform/engine/Debug.h"
#include "support/FuzzTableRow.h"

using fuzzsupport::FuzzRow;
using fuzzsupport::FuzzTable;
using Tessary::Table::DBHelper;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (platform::Debug::SetSink([](const platform::LogLine&) {}), true);
    (void)quiet;
    // The view copies nothing; the fuzzer's bytes stay valid until this function returns.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto grid = Tessary::Table::CsvSheetReader::Read(text, error);
    // Each stage gives an empty result for input it refuses, which ends the run normally, so the
    // next stage can dereference what it is given.
    if (!grid) return 0;
    (void)DBHelper::IsScriptColummEquls(FuzzRow::SchemaFields(), DBHelper::CreateFieldInfos(*grid));
    const auto sheet = Tessary::Table::SheetHeader::BuildSchema("Fuzz", *grid, error);
    if (!sheet) return 0;
    // The table is new for each input, so a finding can be replayed from its one file.
    FuzzTable table;
    (void)table.Import(*sheet);
    return 0;
}
