#include "Tessary/table/TableAssetLoader.h"

namespace {

// The game programs reset the game before every case, and each reset reads the tables again. Their assets do not
// change during a run, so each is parsed once (the loader reads the file again and compares it).
const bool sheetsKept = [] {
    Tessary::Table::TableAssetLoader::KeepSheets(true);
    return true;
}();

}  // namespace
