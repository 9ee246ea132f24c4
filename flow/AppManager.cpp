/*
 * Sets up the running app and follows it into the background and back. A pause opens a sleep
 * record, calls the sleep-in handlers and stops game time; the resume restarts time, closes the
 * record, calls the sleep-out handlers and discards it. Handlers, record and flags live in one
 * static block shared by the static methods, which a registry reset empties.
 */
#include "flow/AppManager.h"

#include <algorithm>
#include <chrono>

#include "Tessary/Log/LogEx.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "core/time/TimeMan.h"
#include "platform/engine/Application.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/storage/Preferences.h"

namespace {

struct Statics {
    std::optional<SleepRec> sleepRec;
    std::vector<AppManager::SleepHandler> sleepInHandlers;
    std::vector<AppManager::SleepHandler> sleepOutHandlers;
    bool isAppSleeping = false;
    bool ignoreSleepOneshot = false;
    bool ignoreSleep = false;
};

void ResetStatics();

Statics& S() {
    static Statics statics;
    static const bool enrolled = (Tessary::SingletonRegistry::Enrol(&ResetStatics), true);
    (void)enrolled;
    return statics;
}

// Registered handlers go too, so their owners must add them again after a reset.
void ResetStatics() { S() = Statics{}; }

// Removes the first match only: a handler added twice needs two removals, and an absent one
// changes nothing.
void Remove(std::vector<AppManager::SleepHandler>& list, const AppManager::SleepHandler& handler) {
    const auto it = std::find(list.begin(), list.end(), handler);
    if (it != list.end()) list.erase(it);
}

}  // namespace

std::string AppManager::LogPrefix() const { return Dbg::Prefix("App"); }

void AppManager::Init() {
    platform::Time::targetFrameRate(60);
    platform::Application::keepScreenOn(true);
    platform::Application::multiTouchEnabled(false);
    using namespace std::chrono;
    const auto ticks =
        static_cast<int32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    const auto millisecond =
        static_cast<int32_t>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() % 1000);
    // Added as unsigned, so a large tick count wraps instead of overflowing: 2147483647 + 5 gives
    // the seed -2147483644.
    platform::Random::InitState(
        static_cast<int32_t>(static_cast<uint32_t>(ticks) + static_cast<uint32_t>(millisecond)));
}

std::optional<platform::SystemLanguage> AppManager::LoadLanguage() {
    platform::Preferences& prefs = platform::Preferences::Shared();
    if (!prefs.HasKey(LANG_PREF)) return std::nullopt;
    const int number = prefs.GetInt(LANG_PREF);
    const std::optional<platform::SystemLanguage> language = platform::SystemLanguageFromNumber(number);
    // A number from elsewhere (an edited file, a newer build) counts as no choice at all.
    if (!language) LogEx::W(Log::App, "The saved language {0} is not one this build knows; none counts as saved", number);
    return language;
}

void AppManager::SaveLanguage(platform::SystemLanguage language) {
    platform::Preferences& prefs = platform::Preferences::Shared();
    prefs.SetInt(LANG_PREF, static_cast<int>(language));
    prefs.Save();
}

void AppManager::AddSleepInHandler(SleepHandler handler) { S().sleepInHandlers.push_back(std::move(handler)); }
void AppManager::RemoveSleepInHandler(const SleepHandler& handler) { Remove(S().sleepInHandlers, handler); }
void AppManager::AddSleepOutHandler(SleepHandler handler) { S().sleepOutHandlers.push_back(std::move(handler)); }
void AppManager::RemoveSleepOutHandler(const SleepHandler& handler) { Remove(S().sleepOutHandlers, handler); }

bool AppManager::isAppSleeping() { return S().isAppSleeping; }
void AppManager::isAppSleeping(bool value) { S().isAppSleeping = value; }
// True from the pause until the sleep-out handlers have returned, not just during the resume.
// Within those handlers isAppSleeping is already false while this is still true.
bool AppManager::isAppSleepingOut() { return S().sleepRec.has_value(); }
const std::optional<SleepRec>& AppManager::sleepRec() { return S().sleepRec; }

// Covers one stay in the background: OnSleepOut clears both flags after its handlers have run.
void AppManager::SetIgnoreSleep() {
    S().ignoreSleepOneshot = true;
    S().ignoreSleep = true;
    DBG_I("IgnorePause(Auto): True");
}

// Holds until it is changed, and cancels a pending one-shot.
void AppManager::SetIgnoreSleep(bool isOn) {
    S().ignoreSleep = isOn;
    S().ignoreSleepOneshot = false;
    DBG_I(std::string("IgnorePause: ") + (isOn ? "True" : "False"));
}

void AppManager::OnApplicationPause(bool paused) {
    MonoSingletonWithCreateDontDestory<AppManager>::OnApplicationPause(paused);
    if (paused) {
        OnSleepIn();
    } else {
        OnSleepOut();
    }
}

void AppManager::OnApplicationQuit() {
    // Quitting while in the background must not run the sleep-in handlers a second time.
    if (!S().isAppSleeping) OnSleepIn();
    MonoSingletonWithCreateDontDestory<AppManager>::OnApplicationQuit();
}

void AppManager::OnSleepIn() {
    LOGEX_I(*this, "applicationSleep: True");
    Statics& s = S();
    s.isAppSleeping = true;
    s.sleepRec.emplace(TimeMan::NowJs(), s.ignoreSleep);
    // Handlers get a copy, so the record they hold stays valid if one of them resets the statics.
    const SleepRec rec = *s.sleepRec;
    const auto handlers = s.sleepInHandlers;  // a handler may register or unregister handlers
    for (const auto& handler : handlers) handler(rec);
    // Set after the handlers, which therefore still run at the previous time scale.
    platform::Time::timeScale(0.0f);
}

void AppManager::OnSleepOut() {
    LOGEX_I(*this, "applicationSleep: False");
    Statics& s = S();
    // A resume with no pause before it ends here, leaving the time scale and handlers untouched.
    if (!s.isAppSleeping) return;
    s.isAppSleeping = false;
    // isAppSleeping can also be set through its setter, in which case there is no record to close.
    if (!s.sleepRec) return;
    platform::Time::timeScale(1.0f);
    // The ignore flag is passed again because it may have changed since the pause.
    s.sleepRec->SetSleptOut(TimeMan::NowJs(), s.ignoreSleep);
    LOGEX_I(*this, "applicationSleep duration: {0} sec", s.sleepRec->GetSpan().TotalSeconds());
    const SleepRec rec = *s.sleepRec;
    const auto handlers = s.sleepOutHandlers;
    for (const auto& handler : handlers) handler(rec);
    // Kept until now so that handlers can still read sleepRec().
    s.sleepRec.reset();
    if (s.ignoreSleepOneshot) SetIgnoreSleep(false);
}
