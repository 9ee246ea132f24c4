#pragma once

#include "platform/events/EventChannel.h"

enum class ChangeLangEvent { OnChangeLang = 0 };

// Broadcast after another language was chosen; the localised texts listen while enabled. Emptied by
// Tessary::SingletonRegistry::ResetAll.
class LanguageChannel {
public:
    static platform::EventChannel<ChangeLangEvent>& Get();
};
