/*
 * Hands out shared wait objects: one per distinct number of seconds, made on demand in a map, and
 * one each for the end of frame and the fixed update.
 */
#include "Tessary/Routine/YieldCache.h"

#include <memory>
#include <unordered_map>

namespace Tessary {

namespace {

// Held by pointer so that a reference handed out stays valid while the map grows.
using TimeIntervals = std::unordered_map<float, std::unique_ptr<platform::WaitForSeconds>, YieldCache::FloatComparer,
                                         YieldCache::FloatComparer>;

TimeIntervals& _timeInterval() {
    static TimeIntervals intervals;
    return intervals;
}

}  // namespace

const platform::WaitForSeconds& YieldCache::WaitForSeconds(float seconds) {
    // A new key gets an empty pointer, filled below: the first request for 0.5 makes the object,
    // the second returns the same one.
    auto& slot = _timeInterval()[seconds];
    if (!slot) slot = std::make_unique<platform::WaitForSeconds>(seconds);
    return *slot;
}

const platform::WaitForEndOfFrame& YieldCache::WaitForEndOfFrame() {
    static const platform::WaitForEndOfFrame endOfFrame;
    return endOfFrame;
}

const platform::WaitForFixedUpdate& YieldCache::WaitForFixedUpdate() {
    static const platform::WaitForFixedUpdate fixedUpdate;
    return fixedUpdate;
}

}  // namespace Tessary
