/*
 * Plays the title's start sequence frame by frame, from the first status text to the lobby. The
 * fixture's player, preferences and service readiness are set before ReachTitle, since the
 * sequence reads them as it runs; after that a test answers the connection check and watches the
 * step index, status text and popups. Steps wait on the network, the player or a service, and the
 * tests show what ends each wait: an answer, a button or a time limit. Except where a test stops
 * at one step, it goes on to the lobby to prove that nothing is left hanging.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "Tessary/Event/EventName.h"
#include "flow/AppManager.h"
#include "modes/Title.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Time.h"
#include "platform/sdk/AnalyticsRecord.h"
#include "platform/sdk/AnalyticsService.h"
#include "platform/sdk/GameServices.h"
#include "platform/sdk/NotificationService.h"
#include "platform/sdk/StoreService.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveFile.h"
#include "scene/GameStartFixture.h"
#include "services/GlobalData.h"
#include "services/InAppManager.h"
#include "services/UIPopInternetCheckState.h"
#include "services/UIPopTermsState.h"
#include "ui/text/UIText.h"

namespace starttest {
namespace {

// Index of each step in the sequence.
constexpr int INTERNET = 3, USER_DATA = 4, FIREBASE = 5, THIRD_PARTY = 6, TERMS = 9, SIGN_IN = 11;

// Adds the two usual ways into the title: with the connection check answered online, or offline
// with the notice showing.
class TitleTest : public GameStartFixture {
protected:
    // Into the title, the network not answered yet.
    void ReachTitle() {
        // One frame is run before waiting, so the start gets a first update before the title is
        // looked for.
        Start();
        engine->StepFrame(FRAME);
        ASSERT_TRUE(RunUntil(&InTitle));
    }
    // A returning player's title, the first connection check answered offline, the notice up.
    void ReachTheNoticeOffline() {
        // Set before the title starts, so the terms step finds the agreement already given and
        // opens no popup.
        player->terms = true;
        ReachTitle();
        // The answer is given only once a check is under way; the title asks first and Offline
        // replies.
        ASSERT_TRUE(RunUntil([] { return platform::Reachability::verificationCount() > 0; }));
        Offline();
        ASSERT_TRUE(RunUntil([] { return TopPopup<UIPopInternetCheckState>() != nullptr; }));
    }
    void ConnectWhenAsked() {
        ASSERT_TRUE(RunUntil([] { return platform::Reachability::verificationCount() > 0; }));
        Online();
    }
};

TEST_F(TitleTest, EachFrameShowsItsLastStatusAndTheBarMovesAFourteenthPerStep) {
    player->terms = true;
    ReachTitle();
    ConnectWhenAsked();
    // Only changes of text are kept, sampled once after each frame. A status replaced within the
    // same frame is therefore not seen, and the list below holds the last text of each.
    std::vector<std::string> shown;
    bool progressRight = true;
    while (InTitle() && Sequence() != nullptr && !Sequence()->isDone()) {
        engine->StepFrame(FRAME);
        // The frame just run may have left the title or ended the sequence, so both are checked
        // again before the status is read.
        if (!InTitle() || Sequence() == nullptr) break;
        const std::string status = Status();
        if (shown.empty() || shown.back() != status) shown.push_back(status);
        const int step = Step();
        // The bar shows steps begun, not finished: step 7 of 14 gives 0.5. Exact comparison works
        // because both sides come from the same float division. Indexes outside the range, or a
        // sequence that is not running, are not judged.
        if (step >= 0 && step < GM::Title::STEP_COUNT && Sequence()->isRunning())
            progressRight &= View()->loadingBar->value() == static_cast<float>(step) / GM::Title::STEP_COUNT;
    }
    EXPECT_TRUE(progressRight);
    // There are fifteen texts for fourteen steps, because step 6 shows both the Ads and the InApp
    // text. From there on a text's place in this list is one higher than its step index: "Terms"
    // is at 10, while TERMS is 9.
    const std::vector<std::string> expected = {"GameManager Initialize",
                                               "Set Language",
                                               "Sound Initialize",
                                               "Internet Check",
                                               "Load User Data",
                                               "Firebase Initialize",
                                               "ThirdParty Initialize - Ads",
                                               "ThirdParty Initialize - InApp",
                                               "Game Initialize",
                                               "Configuration Initialize",
                                               "Terms",
                                               "IDFA",
                                               "GameService LogIn",
                                               "LocalPushAgree",
                                               "Complete"};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(View()->loadingBar->value(), 1.0f);
    EXPECT_EQ(View()->txtLoadingValue->text(), "100%");
}

TEST_F(TitleTest, OfflineTheNoticeAsksAgainOnCloseAndASecondMissLoadsOfflineWithOneWarning) {
    platform::LogCapture log;
    ReachTheNoticeOffline();
    // The step must hold for as long as the notice is open; time alone does not move it on.
    engine->StepFrames(120, FRAME);
    EXPECT_EQ(Step(), INTERNET);
    EXPECT_FLOAT_EQ(Progress(), 3.0f / 14.0f);

    // The back key closes the notice; the check that follows misses too, so the game goes on offline.
    platform::Input::FeedKey(platform::KeyCode::Escape, true);
    // The key has to be down during a frame to be noticed, and is released afterwards so that it
    // does not also close something later.
    engine->StepFrame(FRAME);
    platform::Input::FeedKey(platform::KeyCode::Escape, false);
    std::vector<std::string> shown;
    // The condition also records each status as it passes, because the offline text may be gone
    // again by the time the step has ended.
    ASSERT_TRUE(RunUntil([&] {
        if (shown.empty() || shown.back() != Status()) shown.push_back(Status());
        return Step() > INTERNET;
    }));
    EXPECT_NE(std::find(shown.begin(), shown.end(), GM::Title::OFFLINE_STATUS), shown.end());
    EXPECT_TRUE(RunUntil(&InLobby));
    EXPECT_EQ(TopPopup<UIPopInternetCheckState>(), nullptr);
    // Counted rather than just searched for, since the first miss must not warn and the second
    // must do so only once.
    size_t warnings = 0;
    for (const auto& line : log.Lines()) {
        if (line.level == platform::LogLevel::Warning && line.text.find("goes on offline") != std::string::npos)
            ++warnings;
    }
    EXPECT_EQ(warnings, 1u);
}

TEST_F(TitleTest, AnAnswerAfterTheNoticeClosedGoesOnOnline) {
    platform::LogCapture log;
    ReachTheNoticeOffline();
    // Closes the notice through its button handler, without a frame in between, so the new check
    // is still open when Online answers it.
    TopPopup<UIPopInternetCheckState>()->View()->OnBtnClose();
    EXPECT_EQ(TopPopup<UIPopInternetCheckState>(), nullptr);
    Online();  // the check after the close is answered
    ASSERT_TRUE(RunUntil([] { return Step() > INTERNET; }));
    EXPECT_FALSE(log.Contains(platform::LogLevel::Warning, "goes on offline"));
    EXPECT_TRUE(RunUntil(&InLobby));
}

TEST_F(TitleTest, AReturningPlayerMeetsNoPopupAndPassesTermsAndSignInInTheirStartFrames) {
    player->terms = true;
    // Saved before the title starts, so the language step finds a valid choice and must leave it
    // alone, which is checked further down.
    AppManager::SaveLanguage(platform::SystemLanguage::Korean);
    ReachTitle();
    ConnectWhenAsked();
    ASSERT_TRUE(RunUntil([] { return Step() == TERMS; }));
    EXPECT_EQ(TopPopup<UIPopTermsState>(), nullptr);
    // A single frame is enough to leave the step: with the terms agreed it has nothing to wait
    // for. The sign-in step below behaves the same way.
    engine->StepFrame(FRAME);
    EXPECT_EQ(Step(), TERMS + 1);
    ASSERT_TRUE(RunUntil([] { return Step() == SIGN_IN; }));
    engine->StepFrame(FRAME);
    EXPECT_EQ(Step(), SIGN_IN + 1);
    EXPECT_EQ(AppManager::LoadLanguage(), platform::SystemLanguage::Korean);
    EXPECT_TRUE(RunUntil(&InLobby));
}

TEST_F(TitleTest, TheTermsCloseOnlyByTheirConfirmButtonAndThatIsTheAgreement) {
    ReachTitle();
    ConnectWhenAsked();
    ASSERT_TRUE(RunUntil([] { return TopPopup<UIPopTermsState>() != nullptr; }));
    platform::Input::FeedKey(platform::KeyCode::Escape, true);
    engine->StepFrame(FRAME);
    platform::Input::FeedKey(platform::KeyCode::Escape, false);
    // Gives a delayed closing time to show itself; a check right after the key press could miss
    // it.
    engine->StepFrames(30, FRAME);
    ASSERT_NE(TopPopup<UIPopTermsState>(), nullptr);
    EXPECT_EQ(Step(), TERMS);
    EXPECT_FALSE(player->terms);

    TopPopup<UIPopTermsState>()->View()->OnBtnConfirm();
    EXPECT_EQ(TopPopup<UIPopTermsState>(), nullptr);
    engine->StepFrame(FRAME);  // the step sees the closing in its next look
    EXPECT_TRUE(player->terms);
    // Writes out the recorded events before the file is read; without it the two names might not
    // be on disk yet.
    platform::AnalyticsRecord::Flush();
    std::ifstream in(platform::Application::persistentDataPath() / platform::AnalyticsRecord::FILE_NAME);
    const std::string record((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The names are searched for with their quotes and in exactly this spelling, so renaming an
    // event in the title breaks the test.
    EXPECT_NE(record.find("\"userinflow_temrs_show\""), std::string::npos);
    EXPECT_NE(record.find("\"userinflow_temrs_confirm\""), std::string::npos);
    EXPECT_TRUE(RunUntil(&InLobby));
}

TEST_F(TitleTest, AChosenSignInWhereTheServicesAreMissingEndsItsStepWithoutAskingThem) {
    player->terms = true;
    // A stored 1 stands for a player who chose to sign in. The step must end without a sign-in
    // call and turn the value to 0.
    platform::Preferences::Shared().SetInt(GlobalData::SERVICE_LOGIN_PREF, 1);
    ReachTitle();
    ConnectWhenAsked();
    ASSERT_TRUE(RunUntil([] { return Step() > SIGN_IN; }));
    EXPECT_EQ(platform::GameServices::signInCount(), 0);
    // The fallback of -1 tells a stored 0 from a missing entry.
    EXPECT_EQ(platform::Preferences::Shared().GetInt(GlobalData::SERVICE_LOGIN_PREF, -1), 0);
    EXPECT_TRUE(RunUntil(&InLobby));
}

TEST_F(TitleTest, AnUnsupportedDeviceLanguageOrAnUnknownSavedOneSavesTheDefault) {
    player->terms = true;
    const char* old = std::getenv("LANGUAGE");
    // Copied at once, because the text behind the getenv pointer may not outlive the setenv that
    // follows.
    const std::string kept = old != nullptr ? old : "";
    ::setenv("LANGUAGE", "th_TH", 1);
    // Both sources are unusable: 999 is no known language and the device reports Thai, so only the
    // default is left.
    platform::Preferences::Shared().SetInt(AppManager::LANG_PREF, 999);
    platform::LogCapture log;
    ReachTitle();
    // The language step is index 1, ahead of the internet check at 3, so no connection answer is
    // needed here.
    ASSERT_TRUE(RunUntil([] { return Step() > 1; }));
    // The environment belongs to the whole process, so the earlier value is put back, or the
    // variable removed if there was none, before later tests run.
    if (old != nullptr) ::setenv("LANGUAGE", kept.c_str(), 1); else ::unsetenv("LANGUAGE");
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "999"));
    EXPECT_EQ(AppManager::LoadLanguage(), platform::SystemLanguage::English);
}

TEST_F(TitleTest, ResetUserDataRemovesTheSaveBeforeItIsOpened) {
    // Set before the title starts, since the reset has to happen before the user data step opens
    // the save.
    GameConfig::Instance()->ResetUserData = true;
    const std::string name = GameConfig::Instance()->UserDataFileName;
    const auto path = platform::SaveFile::PathFor(name);
    ASSERT_TRUE(path.has_value());
    std::filesystem::create_directories(path->parent_path());
    { std::ofstream(*path) << "an old player"; }
    // The braces above close the stream, so the text is on disk by now. This also proves that
    // there was a save to remove.
    ASSERT_TRUE(platform::SaveFile::Exists(name));
    ReachTitle();
    ConnectWhenAsked();
    ASSERT_TRUE(RunUntil([] { return Step() > USER_DATA; }));
    // The game may have written a new save by now, so the test looks for the old text rather than
    // for a missing file.
    std::ifstream in(*path);
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content.find("an old player"), std::string::npos);
}

TEST_F(TitleTest, AServiceThatNeverGetsReadyEndsItsStepAtTheLimitWithAWarning) {
    player->terms = true;
    platform::AnalyticsService::service().readiness(platform::SdkReadiness::Never());
    platform::LogCapture log;
    ReachTitle();
    ConnectWhenAsked();
    ASSERT_TRUE(RunUntil([] { return Step() == FIREBASE; }));
    const float began = platform::Time::realtimeSinceStartup();
    // The explicit bound of 1200 leaves room for the step's full wait limit.
    ASSERT_TRUE(RunUntil([] { return Step() > FIREBASE; }, 60 * 20));
    const float took = platform::Time::realtimeSinceStartup() - began;
    // The lower bound shows that the step really waited, the upper one that it stopped at the
    // limit, with 0.2 s allowed for the frames around it.
    EXPECT_GE(took, GM::Title::SERVICE_WAIT_LIMIT_SEC);
    EXPECT_LT(took, GM::Title::SERVICE_WAIT_LIMIT_SEC + 0.2f);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "FirebaseManager"));
    EXPECT_TRUE(RunUntil(&InLobby));
}

TEST_F(TitleTest, LateServicesHoldTheirStepsUntilTheyAnswer) {
    player->terms = true;
    player->push = true;
    // The two services answer after different delays, 90 and 30 frames, so each step has to wait
    // for its own.
    platform::StoreService::service().readiness(platform::SdkReadiness::AfterFrames(90));
    platform::NotificationService::service().readiness(platform::SdkReadiness::AfterFrames(30));
    ReachTitle();
    ConnectWhenAsked();
    EXPECT_TRUE(RunUntil(&InLobby));
    EXPECT_TRUE(platform::StoreService::isAnswered());
    // The wait must not repeat the request: thirty frames of waiting still make one call.
    EXPECT_EQ(platform::NotificationService::requestCount(), 1);
    EXPECT_TRUE(player->push);  // the desktop needs no permission
}

TEST_F(TitleTest, AStoreThatCannotStartHoldsTheTitleOnlyUntilItSaysSo) {
    player->terms = true;
    // The store does answer after 30 frames, but with a failure. An answer of either kind ends the
    // wait.
    platform::StoreService::service().readiness(platform::SdkReadiness::AfterFrames(30));
    platform::LogCapture log;
    ReachTitle();
    ConnectWhenAsked();
    ASSERT_TRUE(RunUntil([] { return Step() == THIRD_PARTY; }));
    const float began = platform::Time::realtimeSinceStartup();
    ASSERT_TRUE(RunUntil([] { return Step() > THIRD_PARTY; }, 60 * 20));
    const float took = platform::Time::realtimeSinceStartup() - began;
    // Answered and initialized are separate: the store has replied, yet cannot be used. Waiting
    // for initialization instead would hold the title until the limit.
    EXPECT_TRUE(platform::StoreService::isAnswered());
    EXPECT_FALSE(InAppManager::IsInitialized());
    // The half-second pauses and the store's 30 frames, far below the wait limit, and no warning of a late store.
    EXPECT_LT(took, 2.0f);
    EXPECT_FALSE(log.Contains(platform::LogLevel::Warning, "InAppManager did not become ready"));
    EXPECT_TRUE(RunUntil(&InLobby));
}

}  // namespace
}  // namespace starttest
