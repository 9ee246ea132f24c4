#pragma once

#include <string>

// The game's analytics events. This build has no analytics service: an event is written to the log (only while
// the configuration allows logging) and sent nowhere.
class LogManager {
public:
    static void Initialize();
    static void SendLoadingStart();
    static void SendLoadingComplete();
    static void SendTermsShow();
    static void SendTermsAgree();
    // The purchase events: tried (by shop product), failed and bought (by store product).
    static void Send_IAP_TRY(const std::string& shopKey);
    static void Send_IAP_FAIL(const std::string& inappKey);
    static void Send_IAP_SUCCESS(const std::string& inappKey, const std::string& product);
    // The tutorial's start and end, by the group of its first page.
    static void SendTutorialStart(const std::string& tutoKey);
    static void SendTutorialComplete(const std::string& tutoKey);
    // The user properties go out again at the next refresh.
    static void SetDirtyProperty();

    static void Reset();

private:
    static void _Send(const std::string& eventKey, const std::string& category, const std::string& value);
};
