/*
 * Tests signing in to and out of the device's game services, and saving a text to the cloud. The
 * services are scripted: a request is answered either at once or when a test delivers
 * OnAuthStatusChange by hand, and callbacks collect the answers. The outcome is stored in the
 * preferences as 1 for signed in and 0 otherwise, which the tests read back.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "Tessary/SDK/GameServiceManager.h"
#include "platform/sdk/GameServices.h"
#include "platform/storage/Preferences.h"
#include "support/FreshEngineTest.h"
#include "support/TempHome.h"

namespace {

using Tessary::GameService;
using Tessary::GameServiceManager;

class GameServiceManagerTest : public testsupport::FreshEngineTest {
protected:
    static int StoredLogin() {
        // The default of -1 means nothing was stored, so it cannot be mistaken for the 0 written
        // by a failed sign-in.
        return platform::Preferences::Shared().GetInt(GameServiceManager::SERVICE_LOGIN_PREF, -1);
    }

    testsupport::TempHome home;
};

TEST_F(GameServiceManagerTest, SigningInAnswersAtOnceAndStoresTheAnswer) {
    std::vector<bool> answers;
    GameServiceManager::Instance()->LogIn([&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, std::vector<bool>{false});  // no services on this device
    EXPECT_EQ(StoredLogin(), 0);
    EXPECT_EQ(platform::GameServices::signInCount(), 0);

    platform::GameServices::ScriptSignedIn(true);
    GameServiceManager::Instance()->LogIn([&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(StoredLogin(), 1);
    // Still no call to the services: a player who is already signed in is answered true straight
    // from the current state.
    EXPECT_EQ(platform::GameServices::signInCount(), 0);
}

TEST_F(GameServiceManagerTest, SigningOutWhenNotSignedInAnswersFalseAndASuccessStoresZero) {
    std::vector<bool> answers;
    GameServiceManager::Instance()->LogOut([&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, std::vector<bool>{false});

    platform::GameServices::ScriptSignedIn(true);
    // Never becoming ready keeps the service from answering by itself, so the sign-out stays
    // pending until the status change below.
    platform::GameServices::service().readiness(platform::SdkReadiness::Never());
    // Seeded with 1, so that the 0 read at the end must have been written by the sign-out.
    platform::Preferences::Shared().SetInt(GameServiceManager::SERVICE_LOGIN_PREF, 1);
    GameServiceManager::Instance()->LogOut([&](bool ok) { answers.push_back(ok); });
    // With an empty error text, NotAvailable confirms a pending sign-out and answers it true.
    GameServiceManager::Instance()->gameService().OnAuthStatusChange(GameService::NotAvailable, "");
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(StoredLogin(), 0);
}

TEST_F(GameServiceManagerTest, AReplacedPendingSignInHearsFalseAndTheAuthenticatingStateAnswersNobody) {
    platform::GameServices::ScriptAvailable(true);
    platform::GameServices::service().readiness(platform::SdkReadiness::Never());
    // The tens digit names the request and the units digit its answer: 21 is the second request
    // answered true.
    std::vector<int> answers;
    GameServiceManager::Instance()->LogIn([&](bool ok) { answers.push_back(ok ? 11 : 10); });
    // Only one sign-in can be pending, so this one pushes out the first, which hears false at once
    // and is not called again.
    GameServiceManager::Instance()->LogIn([&](bool ok) { answers.push_back(ok ? 21 : 20); });
    EXPECT_EQ(answers, std::vector<int>{10});
    GameService& service = GameServiceManager::Instance()->gameService();
    service.OnAuthStatusChange(GameService::Authenticating, "");
    EXPECT_EQ(answers, std::vector<int>{10});
    service.OnAuthStatusChange(GameService::Authenticated, "");
    EXPECT_EQ(answers, (std::vector<int>{10, 21}));
    EXPECT_EQ(StoredLogin(), 1);

    // An error answers every pending request false.
    GameServiceManager::Instance()->LogIn([&](bool ok) { answers.push_back(ok ? 31 : 30); });
    // The error text outweighs the status: although the status says Authenticated, the request
    // fails and the stored 1 turns back to 0.
    service.OnAuthStatusChange(GameService::Authenticated, "the service went away");
    EXPECT_EQ(answers, (std::vector<int>{10, 21, 30}));
    EXPECT_EQ(StoredLogin(), 0);
}

TEST_F(GameServiceManagerTest, SavingToTheCloudKeepsTheTextLocallyWhenTheSynchronisationFails) {
    // Starts empty, so comparing it with false also proves that the callback ran before
    // SaveToCloud returned.
    std::optional<bool> synchronised;
    GameServiceManager::Instance()->SaveToCloud("Key_user", "{\"state\":1}", [&](bool ok) { synchronised = ok; });
    EXPECT_EQ(synchronised, std::optional<bool>(false));  // no cloud folder named
    EXPECT_EQ(GameServiceManager::Instance()->GetCloudString("Key_user"), std::optional<std::string>("{\"state\":1}"));
    EXPECT_TRUE(GameServiceManager::Instance()->IsCloudData("Key_user"));
    EXPECT_FALSE(GameServiceManager::Instance()->IsCloudData("Key_other"));
}

}  // namespace
