#pragma once

#include <cstddef>
#include <functional>

#include "platform/engine/YieldInstruction.h"

namespace Tessary {

// Shared wait objects, so that routines which wait the same number of seconds again and again take one object per
// duration instead of making one per wait. A wait object only says how long; each routine that yields it is timed
// from when it began waiting. Entries live for the whole run. Main thread only.
class YieldCache {
public:
    // Keys are compared by exact float equality: 0.5 and 0.50001 are two entries.
    struct FloatComparer {
        bool operator()(float a, float b) const { return a == b; }
        size_t operator()(float value) const { return std::hash<float>{}(value); }
    };

    // The shared wait of exactly that many seconds of scaled game time, made on its first request.
    static const platform::WaitForSeconds& WaitForSeconds(float seconds);
    static const platform::WaitForEndOfFrame& WaitForEndOfFrame();
    static const platform::WaitForFixedUpdate& WaitForFixedUpdate();
};

}  // namespace Tessary
