/*
 * Holds one shared banner and passes alarm texts to it, or to the UI log when none is registered.
 * The slot empties on a registry reset, after which a banner must be registered again.
 */
#include "flow/AlarmNotice.h"

#include <utility>

#include "Tessary/Log/LogEx.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "flow/IAlarmBanner.h"

namespace {

std::shared_ptr<IAlarmBanner>& Banner() {
    static std::shared_ptr<IAlarmBanner> banner;
    // Enrols once, on the first call, however often the slot is used.
    static const bool enrolled = (Tessary::SingletonRegistry::Enrol([] { Banner().reset(); }), true);
    (void)enrolled;
    return banner;
}

}  // namespace

void AlarmNotice::Send(const std::string& text, const ISprite* sprite) {
    if (IAlarmBanner* banner = Banner().get()) {
        banner->Show(text, sprite);
        return;
    }
    LogEx::L(Log::UI, "alarm: " + text);
}

// Replaces the earlier banner; a null value brings back logging.
void AlarmNotice::banner(std::shared_ptr<IAlarmBanner> value) { Banner() = std::move(value); }

IAlarmBanner* AlarmNotice::banner() { return Banner().get(); }
