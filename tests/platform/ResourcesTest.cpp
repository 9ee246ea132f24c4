/*
 * Checks how Resources turns a path and a type into an asset, using a temporary data folder that
 * the fixture creates and removes around each test. Text and settings assets come from files,
 * other types from added entries or a loader pair, and prefabs from their own registry. Loaded
 * assets are shared objects held outside any Engine, so tests compare pointers to tell a cached
 * answer from a fresh read. Because that state is global, the fixture clears it both before and
 * after a test.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/DataFolder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Resources.h"

using platform::LogLevel;
using platform::Resources;
using platform::TextAsset;

namespace {

struct AppSettings : platform::SettingsAsset {
    std::string defaultLanguage = "English";
    int version = 0;
    // Passing the current value as the fallback keeps a field's default when its key is absent. A
    // key of the wrong type makes value() throw instead, which is how the "wrong kind" case below
    // arises.
    void FromJson(const nlohmann::ordered_json& json) override {
        defaultLanguage = json.value("defaultLanguage", defaultLanguage);
        version = json.value("version", version);
    }
};

// A kind the registry knows nothing about, as sprite atlases are to it.
struct Atlas {
    std::string name;
};

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the folder name, so tests running side by side don't share
        // files. Removing the folder first clears what an aborted run may have left.
        root = std::filesystem::temp_directory_path() /
               ("scrapline-res-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(root);
        platform::DataFolder::SetRoot(root);
        // Reset alone would not do here: it keeps added entries and loaders, which could then
        // answer in the next test.
        Resources::ResetAll();
    }
    void TearDown() override {
        Resources::ResetAll();
        platform::DataFolder::SetRoot({});
        std::filesystem::remove_all(root);
    }
    void Write(const std::string& relative, const std::string& text) {
        const auto file = root / relative;
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement and a Load right after it sees the whole text. Binary mode keeps the bytes as
        // given on every platform.
        std::ofstream(file, std::ios::binary) << text;
    }
    std::filesystem::path root;
};

}  // namespace

TEST_F(ResourcesTest, AMissingAssetAnswersNothingQuietlyAndIsTriedAgain) {
    platform::LogCapture log;
    EXPECT_EQ(Resources::Load<TextAsset>("tessary_version"), nullptr);
    EXPECT_EQ(Resources::Load<AppSettings>("AppSettings"), nullptr);
    EXPECT_EQ(Resources::Load<Atlas>("Atlas/Common"), nullptr);
    EXPECT_TRUE(log.Lines().empty());

    // The same path missed a moment ago, so finding it now shows that a miss is not remembered.
    Write("tessary_version.json", R"({"versionCode": 102003, "versionName": "1.2.3"})");
    const auto* version = Resources::Load<TextAsset>("tessary_version");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->name(), "tessary_version");
    EXPECT_NE(version->text().find("1.2.3"), std::string::npos);
    EXPECT_EQ(Resources::Load<TextAsset>("/tessary_version/"), version);  // loaded once, the same object after
}

TEST_F(ResourcesTest, SettingsAssetsReadTheirFieldsAndStayTheSameObject) {
    Write("AppSettings.json", R"({"version": 3})");
    auto* settings = Resources::Load<AppSettings>("AppSettings");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->name(), "AppSettings");
    EXPECT_EQ(settings->version, 3);
    EXPECT_EQ(settings->defaultLanguage, "English");  // absent key: the new asset's value
    settings->version = 9;                            // changes last as long as the loaded asset
    EXPECT_EQ(Resources::Load<AppSettings>("AppSettings")->version, 9);
    // Reset drops the loaded asset, so the next Load reads the file again and gets 3 instead of
    // the changed 9. The settings pointer must not be used after this.
    Resources::Reset();
    EXPECT_EQ(Resources::Load<AppSettings>("AppSettings")->version, 3);
}

TEST_F(ResourcesTest, BrokenSettingsAreLoggedAndAnswerNothing) {
    // The cases fail at successive stages: parsing the text, checking that the top level is an
    // object, and reading a field in FromJson.
    const std::pair<const char*, const char*> cases[] = {
        {"{\"version\": ", "not valid JSON"},
        {"[1, 2]", "not a JSON object"},
        {R"({"version": "three"})", "wrong kind"},
    };
    for (const auto& [text, message] : cases) {
        // Drops whatever an earlier pass may have loaded, so that each text is really read from
        // the file.
        Resources::Reset();
        Write("AppSettings.json", text);
        platform::LogCapture log;
        EXPECT_EQ(Resources::Load<AppSettings>("AppSettings"), nullptr) << text;
        EXPECT_TRUE(log.Contains(LogLevel::Error, message)) << text;
    }
}

TEST_F(ResourcesTest, LoadAllFindsEveryAssetOfTheTypeInTheFolderAndBelow) {
    Write("Text/b.txt", "b");
    Write("Text/a.json", "{}");
    Write("Text/sub/c.csv", "c,1");
    Write("Text/ignored.png", "x");
    // Shares the prefix "Text" but is another folder, so a plain string prefix test would wrongly
    // count it.
    Write("Textures/d.txt", "not in Text");
    Write("e.txt", "root");
    std::vector<std::string> names;
    for (const auto* asset : Resources::LoadAll<TextAsset>("Text")) {
        names.push_back(asset->name());
    }
    // The files were written b before a, so this order comes from sorting the paths, not from
    // creation.
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Resources::Count<TextAsset>("Text/"), 3u);
    // An empty folder path means the whole data folder: a, b, c, d and e make 5, and the .png is
    // not a text asset.
    EXPECT_EQ(Resources::Count<TextAsset>(""), 5u);
    EXPECT_TRUE(Resources::LoadAll<TextAsset>("Nowhere").empty());
    EXPECT_EQ(Resources::Load<TextAsset>("Text/sub/c")->text(), "c,1");
}

TEST_F(ResourcesTest, NamedEntriesAndLoadersServeTheOtherKinds) {
    // Add takes ownership and returns a plain pointer to the stored object, which a later Load
    // under the same path must answer with.
    auto* common = Resources::Add("Atlas/Common", std::make_unique<Atlas>(Atlas{"Common"}));
    Resources::Add("Atlas/Icons/Small", std::make_unique<Atlas>(Atlas{"Small"}));
    Resources::Add("Spine/Junk", std::make_unique<Atlas>(Atlas{"Junk"}));
    EXPECT_EQ(Resources::Load<Atlas>("Atlas\\Common"), common);
    EXPECT_EQ(Resources::Count<Atlas>("Atlas"), 2u);
    EXPECT_EQ(Resources::Load<TextAsset>("Atlas/Common"), nullptr);  // one registry per type

    Resources::SetLoader<Atlas>(
        [](const std::string& path) { return path == "Atlas/Lazy" ? std::make_unique<Atlas>(Atlas{"Lazy"}) : nullptr; },
        [](const std::string&) {
            // The lister may name more than can be served. Lazy loads, Missing gets null from the
            // loader and is dropped, and Other/Out lies outside the requested folder, so one asset
            // joins the two added ones to make 3.
            return std::vector<std::string>{"Atlas/Lazy", "Atlas/Missing", "Other/Out"};
        });
    const auto all = Resources::LoadAll<Atlas>("Atlas");
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[2]->name, "Lazy");  // ordered by path: Common, Icons/Small, Lazy

    // A loader that throws is logged and answers nothing, like any miss.
    Resources::SetLoader<Atlas>([](const std::string&) -> std::unique_ptr<Atlas> { throw std::runtime_error("disk"); },
                                [](const std::string&) -> std::vector<std::string> { throw 42; });
    {
        platform::LogCapture log;
        EXPECT_EQ(Resources::Load<Atlas>("Atlas/Other"), nullptr);
        EXPECT_EQ(Resources::Count<Atlas>("Atlas"), 2u);  // the added entries still answer
        EXPECT_TRUE(log.Contains(LogLevel::Error, "loading the asset Atlas/Other failed: disk"));
        // The lister throws an int, which is not a std::exception and carries no text, so this
        // message ends without a reason, unlike the one above.
        EXPECT_TRUE(log.Contains(LogLevel::Error, "listing the assets of Atlas failed"));
    }

    EXPECT_TRUE(Resources::Remove<Atlas>("Atlas/Common"));
    EXPECT_EQ(Resources::Load<Atlas>("Atlas/Common"), nullptr);
    Resources::Reset();  // registrations survive a reset
    EXPECT_NE(Resources::Load<Atlas>("Spine/Junk"), nullptr);
}

TEST_F(ResourcesTest, PathsThatCouldLeaveTheDataFolderAnswerNothing) {
    Write("inside.txt", "in");
    // The file really exists next to the data folder, so the null answers below come from refusing
    // the path and not from a missing file.
    std::ofstream(root.parent_path() / "scrapline-res-outside.txt") << "out";
    EXPECT_EQ(Resources::Load<TextAsset>("../scrapline-res-outside"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("Text/../../scrapline-res-outside"), nullptr);
    EXPECT_TRUE(Resources::LoadAll<TextAsset>("..").empty());
    // Load needs a name, so the empty path that stands for the whole folder in Count finds nothing
    // here.
    EXPECT_EQ(Resources::Load<TextAsset>(""), nullptr);
    EXPECT_EQ(Resources::Add("../x", std::make_unique<Atlas>()), nullptr);
    EXPECT_EQ(Resources::NormalizePath("a\\b//c/"), "a/b/c");
    // This file lies outside root, so TearDown would leave it behind.
    std::filesystem::remove(root.parent_path() / "scrapline-res-outside.txt");
}

TEST_F(ResourcesTest, UnloadAndCollectFinishAfterOneFrameAndSayTheyHadNothingToDo) {
    platform::Engine engine;
    platform::LogCapture log;
    auto unload = Resources::UnloadUnusedAssets();
    auto collect = Resources::CollectGarbage();
    std::shared_ptr<platform::AsyncOperation> chained;
    // The callback runs inside the step that completes unload, so chained is still null until then
    // and is set once the loop below ends.
    unload->OnCompleted([&](platform::AsyncOperation&) { chained = Resources::UnloadUnusedAssets(); });
    EXPECT_FALSE(unload->isDone());
    EXPECT_FALSE(collect->isDone());
    int frames = 0;
    // The limit of 10 turns an operation that never finishes into a failed frame count instead of
    // a hang.
    while (!unload->isDone() && frames < 10) {
        engine.StepFrame();
        ++frames;
    }
    EXPECT_EQ(frames, 1);
    EXPECT_TRUE(unload->succeeded());
    EXPECT_TRUE(collect->succeeded());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "nothing to unload"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "nothing to collect"));
    // Requested from a completion: it waits for the next frame, not the step that finished the first.
    ASSERT_NE(chained, nullptr);
    EXPECT_FALSE(chained->isDone());
    engine.StepFrame();
    EXPECT_TRUE(chained->isDone());
}

TEST_F(ResourcesTest, AssetsOutliveAnEngineAndTheStepJoinsTheNextOne) {
    Write("AppSettings.json", R"({"version": 3})");
    AppSettings* settings = nullptr;
    {
        platform::Engine engine;
        settings = Resources::Load<AppSettings>("AppSettings");
        settings->version = 9;
        auto unload = Resources::UnloadUnusedAssets();
        engine.StepFrame();
        EXPECT_TRUE(unload->isDone());
    }
    platform::Engine fresh;
    EXPECT_EQ(Resources::Load<AppSettings>("AppSettings"), settings);  // still the object callers point at
    EXPECT_EQ(settings->version, 9);
    // The first engine is gone along with whatever stepped the operations there, so this request
    // has to register the "Resources" frame system with the new engine, or it would never finish.
    auto unload = Resources::UnloadUnusedAssets();
    fresh.StepFrame();
    EXPECT_TRUE(unload->isDone());
    EXPECT_TRUE(fresh.HasFrameSystem("Resources"));
}

TEST_F(ResourcesTest, TemplatesAreAnsweredFromTheTemplateRegistry) {
    platform::Prefab::Register("Prefabs/Pool/Pool_UI", [](platform::GameObject&) {});
    platform::Prefab::Register("Prefabs/Factory/Sale", [](platform::GameObject&) {});
    platform::Prefab::Register("PrefabsOther/X", [](platform::GameObject&) {});
    const auto* pool = Resources::Load<platform::Prefab>("Prefabs//Pool/Pool_UI");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->name(), "Pool_UI");
    EXPECT_EQ(Resources::Load<platform::Prefab>("Prefabs/Pool/Missing"), nullptr);
    std::vector<std::string> names;
    for (const auto* prefab : Resources::LoadAll<platform::Prefab>("Prefabs")) {
        names.push_back(prefab->name());
    }
    // Sorted by full path, not by name: "Factory/Sale" comes before "Pool/Pool_UI" although
    // Pool_UI sorts before Sale. PrefabsOther is a different folder and stays out.
    EXPECT_EQ(names, (std::vector<std::string>{"Sale", "Pool_UI"}));
    // The fixture resets Resources but makes no call to Prefab, so the test takes its own
    // templates out again.
    for (const char* path : {"Prefabs/Pool/Pool_UI", "Prefabs/Factory/Sale", "PrefabsOther/X"}) {
        platform::Prefab::Unregister(path);
    }
}
