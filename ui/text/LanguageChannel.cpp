/*
 * Holds the one language channel, built on first use.
 */
#include "ui/text/LanguageChannel.h"

#include "Tessary/Singleton/SingletonRegistry.h"

namespace {

void ClearLanguageChannel() { LanguageChannel::Get().Clear(); }

}  // namespace

platform::EventChannel<ChangeLangEvent>& LanguageChannel::Get() {
    static platform::EventChannel<ChangeLangEvent> channel;
    // The static initialiser enrols the clearing function once, however often Get is called.
    static const bool enrolled = (Tessary::SingletonRegistry::Enrol(&ClearLanguageChannel), true);
    (void)enrolled;
    return channel;
}
