#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Tessary/Log/ILoggable.h"
#include "Tessary/Singleton/MonoSingletonWithCreateDontDestory.h"
#include "flow/SleepRec.h"
#include "platform/engine/SystemLanguage.h"

// Applies the start-up settings, keeps the language preference and turns the application's pause and resume into
// a record of the time spent in the background, which registered handlers receive. While paused the time scale is
// 0, so everything timed on game time stands still.
class AppManager : public Tessary::MonoSingletonWithCreateDontDestory<AppManager>, public ILoggable {
public:
    using SleepRec = ::SleepRec;
    static constexpr const char* LANG_PREF = "Lang";

    // A callback bound to an owner; two handlers are equal when they call the same operation on the same owner,
    // so a handler made again the same way removes the registered one.
    class SleepHandler {
    public:
        template <auto Method, typename T>
        static SleepHandler Of(T* owner) {
            static const char operation = 0;
            return SleepHandler(owner, &operation, [owner](const SleepRec& rec) { (owner->*Method)(rec); });
        }
        // A free function is its own identity.
        static SleepHandler Of(void (*function)(const SleepRec&)) {
            return SleepHandler(nullptr, reinterpret_cast<const void*>(function), function);
        }
        void operator()(const SleepRec& rec) const { call_(rec); }
        bool operator==(const SleepHandler& other) const {
            return owner_ == other.owner_ && operation_ == other.operation_;
        }

    private:
        SleepHandler(const void* owner, const void* operation, std::function<void(const SleepRec&)> call)
            : owner_(owner), operation_(operation), call_(std::move(call)) {}
        const void* owner_;
        const void* operation_;
        std::function<void(const SleepRec&)> call_;
    };

    std::string LogPrefix() const override;

    // Frame rate 60, screen kept on, one touch at a time, the random generator seeded from the clock. Number and
    // date texts are invariant already, so there is no culture to switch.
    void Init();

    // The saved language; none when none is saved or the number is not a language this build knows (warned).
    static std::optional<platform::SystemLanguage> LoadLanguage();
    // Stored and written to disk at once.
    static void SaveLanguage(platform::SystemLanguage language);

    static void AddSleepInHandler(SleepHandler handler);
    static void RemoveSleepInHandler(const SleepHandler& handler);
    static void AddSleepOutHandler(SleepHandler handler);
    static void RemoveSleepOutHandler(const SleepHandler& handler);

    static bool isAppSleeping();
    static void isAppSleeping(bool value);
    static bool isAppSleepingOut();
    static const std::optional<SleepRec>& sleepRec();

    static void SetIgnoreSleep();
    static void SetIgnoreSleep(bool isOn);

    // The application's pause and resume, as the hooks deliver them.
    void OnSleepIn();
    void OnSleepOut();

protected:
    void OnApplicationPause(bool paused) override;
    // Closing the desktop window leaves the game as going to the background does (the stay just never ends), so
    // what is kept on the way out (the world's off time) is kept on quit too.
    void OnApplicationQuit() override;
};
