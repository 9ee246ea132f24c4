/*
 * Declares a singleton whose status can be asked for statically, next to language storage that
 * needs no instance. Starting clears the result to NoError, and stopping sets the one the caller
 * gives.
 */
#pragma once

#include <optional>
#include <string>

#include "Tessary/Log/LogEx.h"
#include "core/SingletonMono.h"
#include "platform/engine/SystemLanguage.h"

// Records an initialisation status and reads and writes the language preference.
class AppInit : public SingletonMono<AppInit> {
public:
    enum class Status { Ready = 0, InProgress = 1, Stopped = 2, Completed = 3 };
    enum class Result { NoError = 0, NeedMarket = 4 };
    static constexpr const char* LANG_PREF = "Lang";

    Status status = Status::Ready;
    Result result = Result::NoError;
    std::string ipAddress;

    // The instance test comes first, so with no instance all four queries answer false; a false
    // isReady therefore does not mean that the process has started.
    static bool IsStatus(Status s) { return HasInstance() && In()->status == s; }
    static bool isReady() { return IsStatus(Status::Ready); }
    static bool isInProgress() { return IsStatus(Status::InProgress); }
    static bool isStopped() { return IsStatus(Status::Stopped); }
    static bool isCompleted() { return IsStatus(Status::Completed); }

    void StartProcess(platform::SystemLanguage language);
    void StartProcess();
    void StopProcess(Result stopResult);

    // LANG_PREF has the same text as AppManager's key, so both classes read and write one stored
    // choice.
    static std::optional<platform::SystemLanguage> LoadLanguage();
    static void SaveLanguage(platform::SystemLanguage language);

    // Drops its arguments, whereas L writes to the app log.
    template <typename... Args>
    static void I(const std::string&, const Args&...) {}
    template <typename... Args>
    static void L(const std::string& format, const Args&... args) {
        LogEx::L(Log::App, format, args...);
    }

protected:
    void OnAwake() override;
};
