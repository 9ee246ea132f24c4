/*
 * Keeps the sign-in choice and the two cloud dates in the device preferences. The choice is read
 * from there each time, while a date is parsed once and then served from a cached copy that each
 * stamp renews. Reset empties only the cached copies, so the next read goes back to the stored
 * text.
 */
#include "services/GlobalData.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "Tessary/Log/LogEx.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "core/time/TimeMan.h"
#include "platform/storage/Preferences.h"

namespace {

struct Dates {
    std::optional<platform::DateTime> save;
    std::optional<platform::DateTime> load;
};

Dates& Cached() {
    static Dates dates;
    static const bool enrolled = (Tessary::SingletonRegistry::Enrol(&GlobalData::Reset), true);
    (void)enrolled;
    return dates;
}

void Store(const char* key, const platform::DateTime& at) {
    platform::Preferences& prefs = platform::Preferences::Shared();
    prefs.SetString(key, nlohmann::json{{"Ticks", at.Ticks()}}.dump());
    prefs.Save();
}

std::optional<platform::DateTime> Parse(const std::string& text) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    // The order of the tests matters: indexing a const JSON object with a key it lacks is
    // undefined, so contains has to come before the type test.
    if (!json.is_object() || !json.contains("Ticks") || !json["Ticks"].is_number_integer()) return std::nullopt;
    const int64_t ticks = json["Ticks"].get<int64_t>();
    // Ticks outside the date type's range count as unreadable; MaxTicks itself still passes.
    if (ticks < 0 || ticks > platform::DateTime::MaxTicks) return std::nullopt;
    return platform::DateTime(ticks);
}

// The cache parameter refers to a field of Dates, so a value filled in here serves the later calls
// too.
platform::DateTime Read(const char* key, std::optional<platform::DateTime>& cache) {
    if (cache) return *cache;
    const std::string text = platform::Preferences::Shared().GetString(key);
    if (!text.empty()) cache = Parse(text);
    if (!text.empty() && !cache)
        LogEx::W(Log::App, std::string("the preference \"") + key + "\" is no date; it counts as never set");
    if (!cache) {
        // A date never set and an unreadable one both end here. First read at noon on the 5th, it
        // becomes noon on the 4th; storing it replaces any bad text.
        cache = TimeMan::Now().AddDays(-1);
        Store(key, *cache);
    }
    return *cache;
}

void Stamp(const char* key, std::optional<platform::DateTime>& cache) {
    // The cached copy and the preference change together, so a read after a stamp gets the new
    // moment.
    cache = TimeMan::Now();
    Store(key, *cache);
}

}  // namespace

bool GlobalData::IsServiceLogin() { return platform::Preferences::Shared().GetInt(SERVICE_LOGIN_PREF, 0) > 0; }

void GlobalData::IsServiceLogin(bool value) {
    platform::Preferences& prefs = platform::Preferences::Shared();
    prefs.SetInt(SERVICE_LOGIN_PREF, value ? 1 : 0);
    prefs.Save();
}

platform::DateTime GlobalData::CloudSaveTime() { return Read(CLOUD_SAVE_TIME_PREF, Cached().save); }
platform::DateTime GlobalData::CloudLoadTime() { return Read(CLOUD_LOAD_TIME_PREF, Cached().load); }
void GlobalData::StampCloudSaveTime() { Stamp(CLOUD_SAVE_TIME_PREF, Cached().save); }
void GlobalData::StampCloudLoadTime() { Stamp(CLOUD_LOAD_TIME_PREF, Cached().load); }

void GlobalData::Reset() { Cached() = Dates{}; }
