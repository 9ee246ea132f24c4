#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/sdk/SdkService.h"
#include "platform/time/DateTime.h"

namespace platform {

// The desktop's local notifications. No permission is needed, so a request is answered "authorised". A reminder
// waits on the wall clock (platform/time's clock, so tests step it) and is checked every frame and, while the
// window is minimised and frames stop, by the program's idle loop. When due it is shown through the desktop's
// notification service when one answers, else only recorded. Every schedule, cancel and delivery is a line of
// "notifications.jsonl" in the player's files. Reminders live in this process: nothing fires after quitting.
class NotificationService {
public:
    static SdkService& service();

    static constexpr const char* LOG_FILE = "notifications.jsonl";
    // The log is cut back to its newer half when it grows past this.
    static constexpr std::uintmax_t LOG_CAP_BYTES = 256u * 1024u;

    struct Reminder {
        std::string id;
        std::string title;
        std::string body;
        DateTime due;
    };

    static void RequestPermission(std::function<void(bool granted)> answered);
    static int requestCount();

    // One reminder after `seconds`, replacing a pending one of the same id.
    static void Schedule(const std::string& id, const std::string& title, const std::string& body, int64_t seconds);
    static void CancelAll();
    static const std::vector<Reminder>& pending();
    // Delivers the reminders whose moment has come.
    static void DeliverDue();

    // Shows one notification; false when no notification service answered. Tests put a recorder in its place;
    // an empty one goes back to the desktop's service.
    using Presenter = std::function<bool(const std::string& title, const std::string& body)>;
    static void SetPresenter(Presenter presenter);

    static void Reset();
};

}  // namespace platform
