/*
 * Checks the version record, which is read once from a text asset and then held until the
 * singletons are reset. The tests cover the shipped record, an unreadable one that falls back to
 * code 0 and an empty name, and setting a version in code.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Tessary/Singleton/SingletonRegistry.h"
#include "Tessary/Util/TessaryVersion.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Resources.h"

using Tessary::TessaryVersion;

namespace {

class TessaryVersionTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override {
        // Removes the record a test may have added, so the next test gets the shipped one again.
        platform::Resources::Remove<platform::TextAsset>("tessary_version");
        Reset();
    }
    static void Reset() {
        platform::Resources::Reset();
        Tessary::SingletonRegistry::ResetAll();
    }
    // Puts a record in place under the name the version class loads. It has no effect on a version
    // already loaded until the singletons are reset.
    static void Asset(const char* text) {
        platform::Resources::Add<platform::TextAsset>("tessary_version",
                                                      std::make_unique<platform::TextAsset>("tessary_version", text));
    }
};

}  // namespace

TEST_F(TessaryVersionTest, ReadsTheShippedRecord) {
    EXPECT_EQ(TessaryVersion::VersionCode(), 1000);
    EXPECT_EQ(TessaryVersion::VersionName(), "0.1.0");
}

TEST_F(TessaryVersionTest, FallsBackToAnEmptyRecordAndDoesNotLoadAgain) {
    Asset("not json");
    platform::LogCapture log;
    EXPECT_EQ(TessaryVersion::VersionCode(), 0);
    EXPECT_EQ(TessaryVersion::VersionName(), "");
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "tessary_version"));
    // A valid record now, but the failed load must not be retried on each access.
    Asset(R"({"versionCode": 5, "versionName": "0.0.5"})");
    EXPECT_EQ(TessaryVersion::VersionCode(), 0);  // held until the singletons are reset
    Tessary::SingletonRegistry::ResetAll();
    EXPECT_EQ(TessaryVersion::VersionCode(), 5);
}

TEST_F(TessaryVersionTest, SetVersionWritesCodeAndName) {
    TessaryVersion::SetVersion(1, 2, 3);
    // The code is major * 100000 + minor * 1000 + patch: 100000 + 2000 + 3 = 102003. The shipped
    // 0.1.0 gives 1000 by the same rule.
    EXPECT_EQ(TessaryVersion::VersionCode(), 102003);
    EXPECT_EQ(TessaryVersion::VersionName(), "1.2.3");
}
