#pragma once

namespace platform {

// Which pass of the global scheduler runs a routine, and on which clock its WaitForSeconds count.
enum class Segment {
    Update,          // the per-frame pass, on scaled game time
    RealtimeUpdate,  // the per-frame pass, on real time (ignores the time scale)
};

}  // namespace platform
