/*
 * Owns the one clock the process shares: a system clock made on first use, later replaced by the
 * install calls, which never leave the pointer empty.
 */
#include "platform/time/WallClock.h"

#include "platform/time/ManualWallClock.h"
#include "platform/time/SystemWallClock.h"

namespace platform {

namespace {

std::unique_ptr<WallClock>& Installed() {
    static std::unique_ptr<WallClock> clock = std::make_unique<SystemWallClock>();
    return clock;
}

}  // namespace

const WallClock& WallClock::Current() { return *Installed(); }

void WallClock::Install(std::unique_ptr<WallClock> clock) {
    Installed() = clock ? std::move(clock) : std::make_unique<SystemWallClock>();
}

ManualWallClock& WallClock::InstallManual(const DateTime& utcNow, TimeSpan offset) {
    auto clock = std::make_unique<ManualWallClock>(utcNow, offset);
    ManualWallClock& ref = *clock;
    // Moving the pointer does not move the clock, so ref holds until a later install destroys it.
    Installed() = std::move(clock);
    return ref;
}

}  // namespace platform
