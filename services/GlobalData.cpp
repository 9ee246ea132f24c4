#include "services/GlobalData.h"

#include <optional>

#include "Tessary/Singleton/SingletonRegistry.h"
#include "platform/storage/Preferences.h"

namespace {

std::optional<bool>& Cached() {
    static std::optional<bool> cached;
    static const bool enrolled = (Tessary::SingletonRegistry::Enrol(&GlobalData::Reset), true);
    (void)enrolled;
    return cached;
}

}  // namespace

bool GlobalData::IsServiceLogin() {
    std::optional<bool>& cached = Cached();
    if (!cached) cached = platform::Preferences::Shared().GetInt(SERVICE_LOGIN_PREF, 0) > 0;
    return *cached;
}

void GlobalData::Reset() { Cached().reset(); }
