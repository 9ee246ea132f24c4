/*
 * Checks two things around the attribution service: how a number is cut out of a price text, and
 * that identifiers given through the environment stay out of the log and the analytics record. The
 * second test sets marked values, starts the outside services in order, sends one real event, and
 * then searches everything that was written.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Tessary/Config/GameConfig.h"
#include "Tessary/SDK/FacebookManager.h"
#include "Tessary/SDK/FirebaseManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Resources.h"
#include "platform/sdk/AnalyticsRecord.h"
#include "platform/sdk/AttributionService.h"
#include "services/AppsFlyerManager.h"
#include "services/LogManager.h"
#include "support/FreshEngineTest.h"
#include "support/TempHome.h"

namespace {

class AppsFlyerManagerTest : public testsupport::FreshEngineTest {};

TEST_F(AppsFlyerManagerTest, GetRealNumberTakesTheFirstNumberAfterDroppingCommas) {
    struct Case {
        const char* text;
        const char* number;
    };
    // Commas go before the search. Otherwise "1,200.50" would stop at 1 and not give 1200.50.
    // Leading text such as "USD " is skipped, and a text without digits gives an empty string.
    for (const Case c : {Case{"1,200.50", "1200.50"}, Case{"12", "12"}, Case{".5", ".5"}, Case{"USD 4.99", "4.99"},
                         Case{"no digits", ""}, Case{"", ""}}) {
        EXPECT_EQ(AppsFlyerManager::GetRealNumber(c.text), c.number) << c.text;
    }
}

TEST_F(AppsFlyerManagerTest, NoIdentifierSetForTheOutsideServicesReachesALogLineOrTheRecord) {
    const char* secrets[][2] = {{"SCRAPLINE_SDK_FACEBOOK_APP_ID", "fb-app-SECRET-1"},
                                {"SCRAPLINE_SDK_DATABASE_URL", "db SECRET-2 not absolute"},
                                {"SCRAPLINE_SDK_MAX_SDK_ID", "max-SECRET-3"},
                                {AppsFlyerManager::DEV_KEY_ENV, "devkey-SECRET-4"}};
    // Set before the services start, so that the values are there to be read. All four share one
    // marker word, so a single search finds any of them.
    for (const auto& [name, value] : secrets) ::setenv(name, value, 1);
    testsupport::TempHome home;
    platform::LogCapture log;
    GameConfig::Instance()->EnableLogEvent = true;

    Tessary::FirebaseManager::Instance()->Initialize();
    Tessary::FacebookManager::Instance()->Initialize();
    // The customer id is taken from the analytics manager, which therefore has to be initialised
    // earlier.
    AppsFlyerManager::Initialize(Tessary::FirebaseManager::Instance()->UserID());
    EXPECT_EQ(platform::AttributionService::customerUserId(), Tessary::FirebaseManager::Instance()->UserID());
    EXPECT_FALSE(platform::AttributionService::debugLog());
    LogManager::SendLoadingStart();
    engine->StepFrames(3);
    platform::AnalyticsRecord::Flush();

    std::ifstream in(platform::Application::persistentDataPath() / platform::AnalyticsRecord::FILE_NAME);
    const std::string record((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Shows that the record was really written; in an empty one the missing marker would prove
    // nothing.
    EXPECT_NE(record.find("userinflow_loading_start"), std::string::npos);
    EXPECT_EQ(record.find("SECRET"), std::string::npos);
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("SECRET"), std::string::npos) << line.text;
    // The environment belongs to the whole process, so the values are taken out again for later
    // tests.
    for (const auto& [name, value] : secrets) ::unsetenv(name);
}

}  // namespace
