/*
 * Checks the analytics log from the call that adds a line to the files on disk. Appended lines
 * wait in memory until a frame ends or Flush is called, and are then written to the file of age 0.
 * The tests cover the exact text of a line, the shift of full files to higher ages, and what
 * happens to waiting lines when the write fails.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/StaticRegistries.h"
#include "platform/sdk/AnalyticsRecord.h"
#include "platform/time/WallClock.h"
#include "support/TempHome.h"

namespace {

using platform::AnalyticsRecord;

class AnalyticsRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock stands still at 12:30:05 UTC with an offset of nine hours, so local time is
        // 21:30:05. A line stamped with local time would therefore not match.
        platform::WallClock::InstallManual(platform::DateTime(2026, 3, 1, 12, 30, 5, platform::DateTimeKind::Utc),
                                           platform::TimeSpan(9 * platform::TimeSpan::TicksPerHour));
    }
    void TearDown() override {
        platform::WallClock::Install(nullptr);
        engine.reset();
        platform::StaticRegistries::ResetAll();
    }

    std::filesystem::path File(int age) const { return platform::Application::persistentDataPath() / AnalyticsRecord::FileName(age); }
    std::vector<std::string> Lines(int age = 0) const {
        std::ifstream in(File(age));
        std::vector<std::string> out;
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }
    static void Event(const std::string& name) {
        // The last argument is a piece of JSON without braces, which is placed inside the line's
        // own object.
        AnalyticsRecord::Append("analytics", "event", name, "\"value\":1");
    }

    // Declared before the engine, so the temporary home exists when the engine is built.
    testsupport::TempHome home;
    std::unique_ptr<platform::Engine> engine = std::make_unique<platform::Engine>();
};

TEST_F(AnalyticsRecordTest, LinesWaitForTheEndOfTheFrameAndCarryUtcTimeSinkKindNameAndFields) {
    Event("first");
    Event("second");
    EXPECT_FALSE(std::filesystem::exists(File(0)));
    EXPECT_EQ(AnalyticsRecord::pendingLines(), 2u);
    engine->StepFrame();
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           R"({"time":"2026-03-01T12:30:05.000Z","sink":"analytics","kind":"event","name":"first","value":1})",
                           R"({"time":"2026-03-01T12:30:05.000Z","sink":"analytics","kind":"event","name":"second","value":1})"}));
    AnalyticsRecord::Append("social", "event", "say \"hi\"\xff", {});  // names are authored data: escaped
    AnalyticsRecord::Flush();                                          // as at quit
    ASSERT_EQ(Lines().size(), 3u);
    // The lone byte 0xFF is not valid UTF-8, so it comes back as the replacement character U+FFFD,
    // whose bytes are EF BF BD. The quotes survive the round trip through the parser.
    EXPECT_EQ(nlohmann::json::parse(Lines()[2])["name"], "say \"hi\"\xEF\xBF\xBD");
}

TEST_F(AnalyticsRecordTest, AFullFileMovesUpAndTheOldestGoes) {
    std::filesystem::create_directories(File(0).parent_path());
    // The characters plus the newline make exactly ROTATE_BYTES, which shows that reaching the
    // limit is enough to rotate. The temporary stream closes at the end of the statement, so the
    // bytes are on disk before Flush.
    std::ofstream(File(0)) << std::string(AnalyticsRecord::ROTATE_BYTES - 1, 'x') << '\n';
    for (int age = 1; age <= AnalyticsRecord::KEPT_FILES; ++age) std::ofstream(File(age)) << "age " << age << '\n';

    Event("after");
    AnalyticsRecord::Flush();
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_NE(Lines()[0].find("\"after\""), std::string::npos);
    EXPECT_EQ(std::filesystem::file_size(File(1)), AnalyticsRecord::ROTATE_BYTES);
    // Contents move up one age: the old age 1 is now 2, and the old age 2 is now 3. The old age 3
    // is gone.
    EXPECT_EQ(Lines(2), (std::vector<std::string>{"age 1"}));
    EXPECT_EQ(Lines(3), (std::vector<std::string>{"age 2"}));
    EXPECT_FALSE(std::filesystem::exists(File(4)));

    // Below the limit nothing moves.
    Event("more");
    AnalyticsRecord::Flush();
    EXPECT_EQ(Lines().size(), 2u);
}

TEST_F(AnalyticsRecordTest, AFailingWriteLogsOneErrorAndDropsItsLines) {
    std::filesystem::create_directories(File(0));  // a folder where the file should be: every write fails
    platform::LogCapture log;
    Event("lost 1");
    AnalyticsRecord::Flush();
    Event("lost 2");
    AnalyticsRecord::Flush();
    // Two writes failed but one error was logged, so a lasting fault does not flood the log. The
    // failed lines are not kept for a retry, which is why the file holds a single line after
    // recovery.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);
    EXPECT_EQ(AnalyticsRecord::pendingLines(), 0u);

    std::filesystem::remove(File(0));
    Event("kept");
    AnalyticsRecord::Flush();
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_NE(Lines()[0].find("\"kept\""), std::string::npos);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);
}

}  // namespace
