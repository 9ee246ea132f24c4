/*
 * Keeps a status and result for the initialisation and stores the chosen language in the
 * preferences. Awake sets Ready, StartProcess moves to InProgress, and StopProcess records why it
 * ended.
 */
#include "flow/AppInit.h"

#include "platform/storage/Preferences.h"

void AppInit::OnAwake() {
    status = Status::Ready;
    result = Result::NoError;
    enabled(false);
}

void AppInit::StartProcess(platform::SystemLanguage language) {
    // Saved before the start, so the load inside StartProcess reads the new choice.
    SaveLanguage(language);
    StartProcess();
}

void AppInit::StartProcess() {
    status = Status::InProgress;
    result = Result::NoError;
    (void)LoadLanguage();
}

void AppInit::StopProcess(Result stopResult) {
    status = Status::Stopped;
    result = stopResult;
    enabled(false);
}

// None both for a missing key and for a number that matches no language.
std::optional<platform::SystemLanguage> AppInit::LoadLanguage() {
    platform::Preferences& prefs = platform::Preferences::Shared();
    if (!prefs.HasKey(LANG_PREF)) return std::nullopt;
    return platform::SystemLanguageFromNumber(prefs.GetInt(LANG_PREF));
}

void AppInit::SaveLanguage(platform::SystemLanguage language) {
    platform::Preferences& prefs = platform::Preferences::Shared();
    prefs.SetInt(LANG_PREF, static_cast<int>(language));
    prefs.Save();
}
