// Runtime table asset loader: any bytes as a table asset, read and imported into a table of every reader kind.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Tessary/table/TableAssetLoader.h"
#include "platform/engine/Debug.h"
#include "support/FuzzTableRow.h"

using fuzzsupport::FuzzRow;
using fuzzsupport::FuzzTable;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (platform::Debug::SetSink([](const platform::LogLine&) {}), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto sheet = Tessary::Table::TableAssetLoader::ReadAssetText("TableFuzz", text);
    if (!sheet) return 0;
    FuzzTable table;
    (void)table.Import(*sheet);
    return 0;
}
