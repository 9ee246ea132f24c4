/*
 * Drives the whole program through a cloud save and a cloud load, with one folder on disk acting
 * as the cloud. A test calls Device to start the program, presses buttons on the popup views, and
 * calls Synchronised after a press that starts a synchronisation, because the next popup is looked
 * for once the answer has been delivered. The first test runs two devices one after the other and
 * carries 777 gems across. The second puts three unusable copies in the cloud and compares user
 * data, save file and load time before and after.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "Tessary/Config/GameConfig.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/State/GameStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "modes/LobbyRunState.h"
#include "platform/sdk/GameServices.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveFile.h"
#include "core/time/TimeMan.h"
#include "services/GlobalData.h"
#include "ui/lobby/UICloudData.h"
#include "ui/lobby/UIPopCloudLoadState.h"
#include "ui/lobby/UIPopSettingState.h"
#include "ui/lobby/UIPopWarningState.h"
#include "support/ProgramRun.h"
#include "ui/UIPopNotificationState.h"
#include "ui/toggler/ActiveToggler.h"
#include "userdata/Asset.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

constexpr double CLOUD_FRAME = 1.0 / 30.0;

template <class T>
T* TopPopup() {
    const Tessary::BaseUIState* screen = Tessary::UIStateManager::Instance()->GetCurState();
    // The cast gives null both when no popup is open and when the top one is of another type, so a
    // test can tell which popup is showing by asking for its type.
    return screen != nullptr ? dynamic_cast<T*>(screen->CurPopup) : nullptr;
}

// The folder both devices name as their cloud folder: what one synchronises there the other takes.
class SharedCloud {
public:
    SharedCloud() {
        std::string pattern = (std::filesystem::temp_directory_path() / "scrapline-cloud-XXXXXX").string();
        // mkdtemp writes the unique name over the six X characters in place, which is why the
        // pattern is a mutable string rather than a literal.
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a cloud folder");
        folder = pattern;
    }
    ~SharedCloud() {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(folder, ec);
    }
    std::filesystem::path folder;
};

std::string SaveFileBytes() {
    const std::filesystem::path file =
        platform::SaveFile::Folder() / GameConfig::Instance()->UserDataFileName;
    // A file that cannot be opened reads as an empty string, so comparing two results means
    // something only once a save exists.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class CloudSaveLoadTest : public ::testing::Test {
protected:
    // One device: the program in the running main world, naming the shared cloud folder.
    std::unique_ptr<testsupport::ProgramRun> Device() {
        auto run = std::make_unique<testsupport::ProgramRun>(CLOUD_FRAME);
        run->Launch();
        // The folder is named after Launch and before the running world is reached, so the program
        // has it by the time a test opens the settings.
        platform::Preferences::Shared().SetString(platform::GameServices::CLOUD_FOLDER_PREF, cloud.folder.string());
        // EXPECT rather than ASSERT, because gtest's fatal assertions cannot be used in a function
        // that returns a value.
        EXPECT_TRUE(run->ReachRunningWorld());
        return run;
    }
    static UIPopSettingView* OpenSettings(testsupport::ProgramRun& run) {
        Tessary::UIStateManager::Send(EventName::UI::OpenUIPopSetting);
        run.Step();
        UIPopSettingState* settings = TopPopup<UIPopSettingState>();
        return settings != nullptr ? settings->View() : nullptr;
    }
    // The synchronisation's worker finishes and its answer is delivered.
    static void Synchronised(testsupport::ProgramRun& run) {
        platform::GameServices::FinishSynchronisation();
        run.Step();
    }

    // Owned by the fixture, so the folder outlives the runs, which are locals of the test body.
    SharedCloud cloud;
};

TEST_F(CloudSaveLoadTest, ACloudSaveOnOneDeviceLoadsOnAnotherAndStampsOnlyOnSuccess) {
    auto first = Device();
    User::data()->asset()->gem(777);
    const platform::DateTime neverSaved = GlobalData::CloudSaveTime();
    UIPopSettingView* settings = OpenSettings(*first);
    ASSERT_NE(settings, nullptr);
    settings->OnBtnCloudSave();
    // The button starts a synchronisation first; the warning popup is expected after its answer,
    // and confirming it needs a second one.
    Synchronised(*first);
    UIPopWarningState* warning = TopPopup<UIPopWarningState>();
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(GlobalData::CloudSaveTime(), neverSaved);  // asked, not saved yet
    warning->View()->OnBtnConfirm();
    Synchronised(*first);
    EXPECT_NE(TopPopup<UI::UIPopNotificationState>(), nullptr);
    EXPECT_GT(GlobalData::CloudSaveTime(), neverSaved);
    // The first run is destroyed before the second is built, so the two programs never exist side
    // by side; what passes between them is the folder.
    first.reset();

    auto second = Device();
    // Shows that the second device did not inherit the gems, so the 777 found later must come from
    // the load.
    ASSERT_NE(User::data()->asset()->gem(), 777);
    settings = OpenSettings(*second);
    ASSERT_NE(settings, nullptr);
    settings->OnBtnCloudLoad();
    Synchronised(*second);
    UIPopCloudLoadState* load = TopPopup<UIPopCloudLoadState>();
    ASSERT_NE(load, nullptr);
    UIPopCloudLoadView* view = load->View();
    ASSERT_NE(view->cloudData, nullptr);
    EXPECT_FALSE(view->savedData->noDataToggler->_toggle);
    // A device that never loaded may load at once; right after a load the whole cool-down is left.
    EXPECT_TRUE(view->IsCloudCoolTimeOn());
    const std::string fileBefore = SaveFileBytes();
    // Taken before the press, so the load time can be compared with "not earlier" even if the
    // clock does not move between the two.
    const platform::DateTime pressed = TimeMan::Now();
    view->OnBtnLoad();
    ASSERT_NE(TopPopup<UIPopWarningState>(), nullptr);
    TopPopup<UIPopWarningState>()->View()->OnBtnConfirm();
    // The load goes on over later frames, so this waits until the lobby is running again and the
    // loaded gems are in place.
    ASSERT_TRUE(second->RunUntil([] {
        return Tessary::GameStateManager::Instance()->IsState<LobbyRunState>() && User::data()->asset()->gem() == 777;
    }));
    EXPECT_NE(SaveFileBytes(), fileBefore);
    EXPECT_GE(GlobalData::CloudLoadTime(), pressed);
}

TEST_F(CloudSaveLoadTest, ABrokenTruncatedOrIncompleteCopyLeavesTheDeviceAsItWas) {
    auto device = Device();
    // Puts a real file on disk; without one, both reads of the save file could be empty and equal
    // for no good reason.
    ASSERT_TRUE(User::Save());
    const std::string whole = User::ToJson();
    std::string lacking = whole;
    const size_t pet = lacking.find(",\"PetInfo\"");
    ASSERT_NE(pet, std::string::npos);
    // Cuts from the comma on and closes the object again: {"A":1,"PetInfo":{}} would become
    // {"A":1}, which still parses but lacks a part.
    lacking = lacking.substr(0, pet) + "}";
    for (const std::string& copy : {std::string("{broken"), whole.substr(0, whole.size() / 2), lacking}) {
        platform::GameServices::SetCloudString(UserData::UserDataCore::KEY_USER, copy);
        // The three snapshots are taken anew in each round, so a change made by one copy cannot
        // hide behind an earlier one.
        const std::string state = User::ToJson();
        const std::string file = SaveFileBytes();
        const platform::DateTime loadTime = GlobalData::CloudLoadTime();

        UIPopSettingView* settings = OpenSettings(*device);
        ASSERT_NE(settings, nullptr);
        settings->OnBtnCloudLoad();
        Synchronised(*device);
        UIPopCloudLoadState* load = TopPopup<UIPopCloudLoadState>();
        ASSERT_NE(load, nullptr);
        UIPopCloudLoadView* view = load->View();
        EXPECT_EQ(view->cloudData, nullptr);
        EXPECT_TRUE(view->savedData->noDataToggler->_toggle);
        // Even the confirmed load checks its copy first.
        view->OnLoadData();
        // One frame gives a wrongly accepted load the chance to leave the lobby before the state
        // is checked.
        device->Step();
        EXPECT_TRUE(Tessary::GameStateManager::Instance()->IsState<LobbyRunState>());
        EXPECT_EQ(User::ToJson(), state);
        EXPECT_EQ(SaveFileBytes(), file);
        EXPECT_EQ(GlobalData::CloudLoadTime(), loadTime);
        // Closes the popups so that the next copy starts from a screen without them.
        Tessary::UIStateManager::Send(EventName::ClearPopup);
        device->Step();
    }
}

}  // namespace
