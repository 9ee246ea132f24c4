#pragma once

namespace UI {

// A world's cell on the world map: still ahead, cleared, or the one being played.
enum class MapState { Dirty = 0, Clean = 1, Current = 2 };

}  // namespace UI
