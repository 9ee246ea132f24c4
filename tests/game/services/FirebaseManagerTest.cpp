/*
 * Writes a remote-config.json into a temporary home and reads it back through the typed
 * GetRemoteConfigValue calls. A missing key, a broken record and a file of the wrong shape must
 * all come back as a neutral value or an empty optional, with the trouble told in the log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/LogCapture.h"
#include "rules/CouponData.h"
#include "flow/FirebaseManager.h"
#include "support/FreshEngineTest.h"
#include "support/TempHome.h"

namespace {

class RemoteConfigReadTest : public testsupport::FreshEngineTest {
protected:
    void Write(const std::string& text) {
        const auto path = platform::Application::persistentDataPath() / "remote-config.json";
        std::filesystem::create_directories(path.parent_path());
        // Opening the stream truncates the file, so a second Write in one test replaces the first
        // text.
        std::ofstream(path) << text;
    }
    testsupport::TempHome home;
};

TEST_F(RemoteConfigReadTest, TypedReadsGiveTheEntryOrTheNeutralValueForAMissingKey) {
    // COUNT is written as text and still reads as the integer 42, while COUPON_A is a nested
    // object read as a record.
    Write(R"({"ON": true, "COUNT": "42", "RATE": 2.5, "NAME": "x", "COUPON_A": {"Gem": 5}})");
    EXPECT_TRUE(FirebaseManager::GetRemoteConfigValue<bool>("ON"));
    EXPECT_EQ(FirebaseManager::GetRemoteConfigValue<int64_t>("COUNT"), 42);
    EXPECT_EQ(FirebaseManager::GetRemoteConfigValue<double>("RATE"), 2.5);
    EXPECT_EQ(FirebaseManager::GetRemoteConfigValue<std::string>("NAME"), "x");
    EXPECT_TRUE(FirebaseManager::GetRemoteConfigValue<CouponData>("COUPON_A").has_value());

    EXPECT_FALSE(FirebaseManager::GetRemoteConfigValue<bool>("MISSING"));
    EXPECT_EQ(FirebaseManager::GetRemoteConfigValue<int64_t>("MISSING"), 0);
    EXPECT_EQ(FirebaseManager::GetRemoteConfigValue<double>("MISSING"), 0.0);
    EXPECT_EQ(FirebaseManager::GetRemoteConfigValue<std::string>("MISSING"), "");
    EXPECT_FALSE(FirebaseManager::GetRemoteConfigValue<CouponData>("MISSING").has_value());
}

TEST_F(RemoteConfigReadTest, ARecordThatDoesNotReadWarnsByItsKeyAndABadFileIsIgnoredWithOneWarning) {
    Write(R"({"COUPON_BROKEN": "{\"Gem\": secret-value"})");
    platform::LogCapture log;
    EXPECT_FALSE(FirebaseManager::GetRemoteConfigValue<CouponData>("COUPON_BROKEN").has_value());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "COUPON_BROKEN"));
    // The warning may name the key but must not repeat the value that failed to read.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("secret-value"), std::string::npos);

    // Valid JSON, but an array where an object with keys is needed.
    Write(R"(["COUPON_A", 1])");
    const size_t before = log.Count(platform::LogLevel::Warning);
    EXPECT_FALSE(FirebaseManager::GetRemoteConfigValue<CouponData>("COUPON_A").has_value());
    EXPECT_FALSE(FirebaseManager::GetRemoteConfigValue<bool>("COUPON_A"));
    // Two reads hit the bad file, yet the count rises by one: the warning is not repeated per
    // read.
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), before + 1);
}

}  // namespace
