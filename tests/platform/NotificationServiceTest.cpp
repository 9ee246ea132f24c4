/*
 * Checks when scheduled reminders are shown, cancelled or just recorded, and what the log says
 * about it. The fixture installs a manual wall clock, so time moves when a test advances it; due
 * reminders go out in an engine frame or through DeliverDue. Events reads the log, one JSON object
 * per line, back as "event id" strings in the order written.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticRegistries.h"
#include "platform/sdk/NotificationService.h"
#include "platform/time/ManualWallClock.h"
#include "platform/time/WallClock.h"
#include "support/TempHome.h"

namespace {

using platform::NotificationService;

class NotificationServiceTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine.reset();
        // Takes the manual clock out again, or it would stay in place for later tests.
        platform::WallClock::Install(nullptr);
        platform::StaticRegistries::ResetAll();
    }

    std::vector<std::string> Events() const {
        std::ifstream in(home.folder / "persistent" / NotificationService::LOG_FILE);
        std::vector<std::string> events;
        for (std::string line; std::getline(in, line);) {
            // parse throws on a line that is not whole JSON, which fails the test.
            const auto json = nlohmann::json::parse(line);
            events.push_back(json["event"].get<std::string>() + " " + json["id"].get<std::string>());
        }
        return events;
    }

    testsupport::TempHome home;
    std::unique_ptr<platform::Engine> engine = std::make_unique<platform::Engine>();
    platform::ManualWallClock& clock =
        platform::WallClock::InstallManual(platform::DateTime(2026, 3, 1, 12, 0, 0), platform::TimeSpan::Zero());
};

TEST_F(NotificationServiceTest, AReminderWaitsOnTheWallClockAndEveryStepIsALineOfTheLog) {
    std::vector<std::string> shown;
    NotificationService::SetPresenter([&](const std::string& title, const std::string& body) {
        shown.push_back(title + ": " + body);
        return true;
    });
    NotificationService::Schedule("A", "Scrapline", "storage full", 600);
    NotificationService::Schedule("B", "Scrapline", "research done", 900);
    engine->StepFrame();
    // One second short of the 600 that A waits, so the next frame shows nothing; one more second
    // makes it due.
    clock.Advance(platform::TimeSpan::FromSeconds(599));
    engine->StepFrame();
    EXPECT_TRUE(shown.empty());
    clock.Advance(platform::TimeSpan::FromSeconds(1));
    engine->StepFrame();
    EXPECT_EQ(shown, std::vector<std::string>{"Scrapline: storage full"});
    // B has 300 seconds left and gets a cancel line. A was already shown and gets none.
    NotificationService::CancelAll();
    clock.Advance(platform::TimeSpan::FromHours(1));
    NotificationService::DeliverDue();
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(Events(), (std::vector<std::string>{"schedule A", "schedule B", "shown A", "cancel B"}));
}

TEST_F(NotificationServiceTest, WithoutANotificationServiceADueReminderIsOnlyRecorded) {
    const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // Copied, because setenv may overwrite or free the text that getenv points to.
    const std::string saved = old != nullptr ? old : "";
    // No socket exists at this path, so there is no bus to reach. A delay of 0 makes the reminder
    // due at once.
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (home.folder / "no-bus").string()).c_str(), 1);
    NotificationService::Schedule("A", "Scrapline", "storage full", 0);
    NotificationService::DeliverDue();
    if (old != nullptr) {
        setenv("DBUS_SESSION_BUS_ADDRESS", saved.c_str(), 1);
    } else {
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    EXPECT_EQ(Events(), (std::vector<std::string>{"schedule A", "recorded A"}));
    EXPECT_TRUE(NotificationService::pending().empty());
}

TEST_F(NotificationServiceTest, TheLogIsCutBackToItsNewerHalfPastItsCap) {
    const std::string body(1000, 'x');
    for (int i = 0; i < 400; ++i) NotificationService::Schedule("R" + std::to_string(i), "Scrapline", body, 60);
    const std::filesystem::path log = home.folder / "persistent" / NotificationService::LOG_FILE;
    EXPECT_LE(std::filesystem::file_size(log), NotificationService::LOG_CAP_BYTES);
    // The cut may drop older entries, but it has to leave whole lines, as Events parses them all,
    // and to keep the newest.
    const std::vector<std::string> events = Events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "schedule R399");
}

}  // namespace
