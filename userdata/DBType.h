#pragma once

namespace UserData {

// Where a container's records come from: the open save file, or new objects with no file behind them.
enum class DBType { Local = 0, None = 1 };

}  // namespace UserData
