/*
 * Keeps reminders in one process-wide list and, once a due time has passed on the wall clock,
 * hands the reminder to the presenter or, without one, to libnotify. Schedule also registers
 * DeliverDue as a frame system, so the list is walked from the first reminder on. Scheduling,
 * cancelling and delivering each pass through Record, which appends to the log and trims it when
 * it grows too large. The list, the presenter and the request count have no lock, so calls belong
 * on one thread.
 */
#include "platform/sdk/NotificationService.h"

#include <libnotify/notify.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticRegistries.h"
#include "platform/storage/AtomicFile.h"
#include "platform/time/WallClock.h"

namespace platform {

namespace {

struct NotificationState {
    int requests = 0;
    std::vector<NotificationService::Reminder> pending;
    NotificationService::Presenter presenter;
    uint64_t serial = 0;
};

// Each access enrols Reset together with a check that the state is as Reset leaves it. The serial
// is not part of that check, because Reset keeps it.
NotificationState& NotificationS() {
    static NotificationState s;
    StaticRegistries::Enrol("notification stand-in", &NotificationService::Reset, [] {
        return NotificationS().requests == 0 && NotificationS().pending.empty() && !NotificationS().presenter;
    });
    return s;
}

bool ShowOnDesktop(const std::string& title, const std::string& body) {
    // Runs once per process: a failed start is remembered, and later calls return false straight
    // away.
    static const bool initialised = notify_init(std::string(Application::productName()).c_str());
    if (!initialised) return false;
    NotifyNotification* note = notify_notification_new(title.c_str(), body.c_str(), nullptr);
    GError* error = nullptr;
    const bool shown = notify_notification_show(note, &error);
    if (error != nullptr) g_error_free(error);
    g_object_unref(G_OBJECT(note));
    return shown;
}

void NotificationTrim(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(std::move(line));
    std::string kept;
    // Walks back from the newest line and stops at the first that would bring the text to 131072
    // bytes or more, so whole lines stay in their old order. With 131000 bytes kept, a line of 71
    // characters plus its newline is left out.
    for (auto it = lines.rbegin(); it != lines.rend() && kept.size() + it->size() + 1 < NotificationService::LOG_CAP_BYTES / 2;
         ++it)
        kept.insert(0, *it + "\n");
    (void)AtomicFile::Write(path, kept);
}

void Record(const std::string& event, const NotificationService::Reminder& reminder) {
    const std::filesystem::path path = Application::persistentDataPath() / NotificationService::LOG_FILE;
    nlohmann::json line = {{"event", event},
                           {"at", WallClock::Current().UtcNow().ToString()},
                           {"id", reminder.id},
                           {"due", reminder.due.ToString()}};
    if (event != "cancel") {
        line["title"] = reminder.title;
        line["body"] = reminder.body;
    }
    {
        std::ofstream out(path, std::ios::app);
        // Without indentation an event stays on one line, since line breaks inside a title are
        // escaped. Invalid UTF-8 is replaced, where the default handler would throw.
        out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        if (!out) {
            Debug::LogWarning("the notification log " + path.string() + " could not be written");
            return;
        }
    }
    // The stream is closed by now, so the size counts the new line. On failure file_size returns
    // the largest possible value, which would pass the comparison; the test of ec rules that out.
    std::error_code ec;
    if (std::filesystem::file_size(path, ec) > NotificationService::LOG_CAP_BYTES && !ec) NotificationTrim(path);
}

void NotificationAttach() {
    NotificationState& s = NotificationS();
    Engine& engine = Engine::Get();
    if (s.serial == engine.serial()) return;
    s.serial = engine.serial();
    (void)engine.AddFrameSystem(FrameStage::EngineServices, "NotificationService", &NotificationService::DeliverDue);
}

}  // namespace

SdkService& NotificationService::service() {
    static SdkService s("notifications");
    return s;
}

void NotificationService::RequestPermission(std::function<void(bool granted)> answered) {
    ++NotificationS().requests;
    service().Answer([answered = std::move(answered)] {
        if (answered) answered(true);
    });
}

int NotificationService::requestCount() { return NotificationS().requests; }

// A replaced reminder leaves no cancel line in the log. With zero or negative seconds the new one
// is due at the next delivery.
void NotificationService::Schedule(const std::string& id, const std::string& title, const std::string& body,
                                   int64_t seconds) {
    NotificationState& s = NotificationS();
    NotificationAttach();
    std::erase_if(s.pending, [&](const Reminder& r) { return r.id == id; });
    Reminder reminder{id, title, body, WallClock::Current().UtcNow().AddSeconds(static_cast<double>(seconds))};
    Record("schedule", reminder);
    s.pending.push_back(std::move(reminder));
}

void NotificationService::CancelAll() {
    NotificationState& s = NotificationS();
    for (const Reminder& r : s.pending) Record("cancel", r);
    s.pending.clear();
}

const std::vector<NotificationService::Reminder>& NotificationService::pending() { return NotificationS().pending; }

void NotificationService::DeliverDue() {
    NotificationState& s = NotificationS();
    const DateTime now = WallClock::Current().UtcNow();
    std::vector<Reminder> due;
    for (auto it = s.pending.begin(); it != s.pending.end();) {
        if (it->due <= now) {
            due.push_back(std::move(*it));
            it = s.pending.erase(it);
        } else {
            ++it;
        }
    }
    // Presented only after the walk, because a presenter that schedules or cancels changes the
    // pending list and would invalidate the iterator.
    for (const Reminder& r : due) {
        const bool shown = s.presenter ? s.presenter(r.title, r.body) : ShowOnDesktop(r.title, r.body);
        Record(shown ? "shown" : "recorded", r);
    }
}

void NotificationService::SetPresenter(Presenter presenter) { NotificationS().presenter = std::move(presenter); }

// Leaves the serial alone, so the same engine does not get the frame system a second time.
void NotificationService::Reset() {
    NotificationState& s = NotificationS();
    s.requests = 0;
    s.pending.clear();
    s.presenter = nullptr;
}

}  // namespace platform
