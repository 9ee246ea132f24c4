/*
 * Drives the container of a player's records, both through the User facade and directly: opening
 * and saving the file, exporting and importing the whole state as JSON, deleting the save, and
 * getting past a folder that stands at the save path. In the facade tests Init comes before Open,
 * since Init puts an empty container in place and Open fills it with records and attaches the
 * file. The import tests use a small detached container instead, with two sample records and no
 * file.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Tessary/Config/GameConfig.h"
#include "platform/engine/LogCapture.h"
#include "platform/storage/SaveFile.h"
#include "platform/storage/SaveFileReader.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "support/FakeRewardNeighbours.h"
#include "support/FreshEngineTest.h"
#include "support/SampleRecord.h"
#include "support/SaveFolder.h"
#include "userdata/Asset.h"
#include "userdata/PetInfo.h"
#include "userdata/User.h"
#include "userdata/UserConfig.h"
#include "userdata/UserDataCore.h"

using testsupport::SampleRecord;
using UserData::RecordType;
using UserData::UserDataCore;

namespace {

// The order counts: the container's keys and the member names of the exported JSON are both
// compared with this list as sequences, so moving a tag here fails both checks.
const std::vector<std::string> TAGS = {"UserConfig", "UserInfo",  "Asset",          "Bigset",
                                       "FactoryInfo", "World",    "ManagerInfo",    "Quests",
                                       "PlayInfo",   "Shop",      "Pass",           "RewardEtc",
                                       "LaboratoryInfo", "ResearchInfo", "RushInfo", "PetInfo"};

class UserDataCoreTest : public testsupport::FreshEngineTest {
protected:
    // A detached container holding sample records under two tags, to show what an import changes.
    static std::unique_ptr<UserDataCore> SampleCore() {
        auto core = std::make_unique<UserDataCore>();
        for (const char* tag : {"First", "Second"}) {
            auto record = std::make_shared<SampleRecord>();
            // Init and SetStartData give the record a new player's values, name "new" and level
            // 10, which the import test meets again after a reset.
            record->Init();
            record->SetStartData();
            core->datas.Set(tag, record);
            core->types.Set(tag, RecordType::Of<SampleRecord>("SampleRecord"));
        }
        return core;
    }
    // The cast to a reference throws std::bad_cast when the tag holds another type of record.
    // Tests call this again after an import instead of keeping the reference, so they do not
    // depend on whether the import keeps the same object.
    static SampleRecord& Rec(UserDataCore& core, const char* tag) { return dynamic_cast<SampleRecord&>(core[tag]); }

    const testsupport::SaveFolder& folder = saveFolder;
};

}  // namespace

TEST_F(UserDataCoreTest, EachTestStartsWithNoPlayer) {
    EXPECT_EQ(User::data(), nullptr);
    // With no container yet, Save answers false instead of failing on the null.
    EXPECT_FALSE(User::Save());
    User::Init();
    ASSERT_NE(User::data(), nullptr);
    EXPECT_EQ(User::data()->datas.Count(), 0);
    Tessary::SingletonRegistry::ResetAll();
    EXPECT_EQ(User::data(), nullptr);
}

TEST_F(UserDataCoreTest, ANewPlayerHasSixteenRecordsAndTheFirstSaveWritesSeventeenStrings) {
    User::Init();
    // Open answers whether a save was loaded, not whether there is a player to work with: it gives
    // false here and still creates the sixteen records.
    EXPECT_FALSE(User::Open());
    EXPECT_EQ(User::data()->datas.Keys(), TAGS);
    EXPECT_NE(User::data()->userConfig(), nullptr);
    EXPECT_NE(User::data()->petInfo(), nullptr);
    EXPECT_EQ(User::data()->types.Get("Asset").name, "Asset");
    // The container and the file hold the very same records.
    EXPECT_EQ(User::data()->datas.Get("Asset"), (*User::data()->db)["Asset"]);
    const auto& name = GameConfig::Instance()->UserDataFileName;
    // Opening alone writes nothing to disk; the file appears with the first Save.
    EXPECT_FALSE(platform::SaveFile::Exists(name));

    EXPECT_TRUE(User::Save());
    platform::SaveFileReader reader(name);
    ASSERT_EQ(reader.count(), 17u);
    // The first string is not a record but a JSON string, quotes included. Reading it here leaves
    // just the records for the loop below.
    EXPECT_EQ(reader.Next(), "\"20220322_0001\"");
    // Each record is one compact JSON object; their contents are the records' own tests'.
    size_t records = 0;
    while (auto s = reader.Next()) {
        ++records;
        EXPECT_TRUE(nlohmann::ordered_json::parse(*s).is_object()) << *s;
        EXPECT_EQ(s->find('\n'), std::string::npos);
    }
    EXPECT_EQ(records, 16u);

    // This Init replaces the records in memory with an empty container, so the true from Open has
    // to come from the file.
    User::Init();
    EXPECT_TRUE(User::Open());
}

TEST_F(UserDataCoreTest, TheWholeStateNamesEveryTagInOrderAndNoVersion) {
    User::Init();
    User::Open();
    // ordered_json keeps members in the order of the text. The plain json type sorts them by name,
    // and the comparison with TAGS would then say nothing about the order written.
    const auto whole = nlohmann::ordered_json::parse(User::ToJson());
    std::vector<std::string> names;
    for (const auto& [tag, record] : whole.items()) {
        names.push_back(tag);
        EXPECT_TRUE(record.is_object()) << tag;
    }
    EXPECT_EQ(names, TAGS);

    auto core = SampleCore();
    Rec(*core, "First").name = "one";
    const auto json = nlohmann::ordered_json::parse(core->ToJson());
    EXPECT_EQ(json.dump().find("null"), std::string::npos);  // members without a value are left out
    EXPECT_EQ(json["First"]["name"], "one");
    EXPECT_EQ(json.begin().key(), "First");
}

TEST_F(UserDataCoreTest, AnImportReplacesNamedRecordsAndResetsTheOthers) {
    auto core = SampleCore();
    Rec(*core, "First").name = "live";
    Rec(*core, "Second").name = "live";
    Rec(*core, "Second").level = 50;
    // One text covers the cases: "First" is replaced and its null note reads as no value,
    // "Unknown" matches no tag and is ignored, and "Second" is not named, so it goes back from
    // level 50 to 10.
    core->FromJson(R"({"First":{"name":"cloud","note":null,"level":3},"Unknown":{"a":1}})");
    EXPECT_EQ(Rec(*core, "First").name, "cloud");
    EXPECT_EQ(Rec(*core, "First").level, 3);
    EXPECT_EQ(Rec(*core, "First").note, std::nullopt);
    EXPECT_EQ(Rec(*core, "Second").name, "new");  // reset to a new player's values
    EXPECT_EQ(Rec(*core, "Second").level, 10);
    EXPECT_EQ(Rec(*core, "Second").loads, 0);  // an import runs no load hook
}

TEST_F(UserDataCoreTest, ABrokenImportLeavesTheLiveStateUntouched) {
    auto core = SampleCore();
    Rec(*core, "First").name = "live";
    Rec(*core, "Second").level = 50;
    const auto before = core->ToJson();
    // Two of the texts hold a good "First" followed by a bad "Second". An import that replaced
    // records while still reading would leave the name "cloud" behind, so everything has to be
    // read before anything is replaced. The last text shows that a complete object with more after
    // it is refused as well.
    for (const char* text : {"", "[]", "{\"First\":", R"({"First":{"name":"cloud"},"Second":{"level":"x"}})",
                             R"({"First":{"name":"cloud"},"Second":5})", "\"text\"", "{\"First\":{}} trailing"}) {
        EXPECT_ANY_THROW(core->FromJson(text)) << text;
        EXPECT_EQ(core->ToJson(), before) << text;
    }
    // Building a detached container reports the same kinds of broken text by a null result, where
    // the import into a live one throws.
    for (const char* text : {"", "[]", "{\"UserConfig\":", R"({"UserConfig":{},"Asset":[]})", "{} trailing"}) {
        EXPECT_EQ(UserDataCore::FromJsonToCore(text), nullptr) << text;
    }
}

TEST_F(UserDataCoreTest, TheFacadeReportsABrokenImportAndKeepsThePlayer) {
    User::Init();
    User::Open();
    const auto before = User::ToJson();
    platform::LogCapture log;
    // The facade turns the exception of a failed import into false and one error in the log.
    EXPECT_FALSE(User::FromJson(R"({"UserConfig":[1]})"));
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);
    EXPECT_EQ(User::ToJson(), before);
    EXPECT_TRUE(User::FromJson(R"({"UserConfig":{}})"));

    // before was taken ahead of the successful import above, so this container is compared with
    // that text and not with the live player. It has no file attached, which is why its SaveAll
    // answers false.
    auto detached = UserDataCore::FromJsonToCore(before);
    ASSERT_NE(detached, nullptr);
    EXPECT_EQ(detached->db, nullptr);
    EXPECT_EQ(detached->ToJson(), before);
    EXPECT_FALSE(detached->SaveAll());
}

TEST_F(UserDataCoreTest, RemoveDataDeletesTheConfiguredFileWithOrWithoutAnOpenFile) {
    User::Init();
    User::Open();
    User::Save();
    const auto& name = GameConfig::Instance()->UserDataFileName;
    ASSERT_TRUE(platform::SaveFile::Exists(name));
    // This container never opened a file, so it has to find the one to delete by the configured
    // name.
    UserDataCore().RemoveData();
    EXPECT_FALSE(platform::SaveFile::Exists(name));

    // The player's container still has its file attached, so this save brings the deleted file
    // back for the second case, in which RemoveData must also let go of db.
    User::Save();
    User::data()->RemoveData();
    EXPECT_EQ(User::data()->db, nullptr);
    EXPECT_FALSE(platform::SaveFile::Exists(name));
    EXPECT_THROW(UserDataCore().GetData(static_cast<UserData::DBType>(7), "Asset"), std::out_of_range);
}

TEST_F(UserDataCoreTest, AFolderAtTheSavePathGoesAsideTheSavesLandAndAFailedSaveIsToastedOnce) {
    Tessary::UIStateManager::Instance()->SetNextStateImmediately<rewardtest::HearingUI>();
    // The toasts are collected outside the fixture, so the list is emptied before and after to
    // keep this test and its neighbours apart.
    rewardtest::Toasts().clear();
    const std::string name = GameConfig::Instance()->UserDataFileName;
    // The inner folder shows later that the obstacle was renamed with its contents and not
    // deleted.
    std::filesystem::create_directories(folder / name / "inside");
    User::Init();
    EXPECT_FALSE(User::Open());  // a new player
    EXPECT_EQ(User::data()->db->movedAsideAs(), name + ".unreadable");
    EXPECT_TRUE(std::filesystem::is_directory(folder / (name + ".unreadable") / "inside"));
    EXPECT_TRUE(User::Save());
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / name));

    // A save that cannot land is said once on screen; every save point tries again.
    std::filesystem::remove(folder / name);
    // Open is the step that moves a folder aside. One that appears while the player is already
    // open stays where it is and makes each save fail until it is removed.
    std::filesystem::create_directory(folder / name);
    EXPECT_FALSE(User::Save());
    EXPECT_FALSE(User::Save());
    EXPECT_EQ(rewardtest::Toasts(), std::vector<std::string>{StringEx::ToLang(UserDataCore::SAVE_FAILED_TEXT)});
    std::filesystem::remove(folder / name);
    // Two saves are needed: the first writes a good file, and the second turns that file into the
    // backup which the next start relies on.
    EXPECT_TRUE(User::Save());
    EXPECT_TRUE(User::Save());  // the first good file is the backup now
    EXPECT_EQ(rewardtest::Toasts().size(), 1u);

    // With a folder in the file's place at the next start, the backup still loads.
    std::filesystem::remove(folder / name);
    std::filesystem::create_directory(folder / name);
    User::Init();
    EXPECT_TRUE(User::Open());
    // The name ending in ".unreadable" is still taken by the first folder, so this one gets a
    // number and neither is overwritten.
    EXPECT_EQ(User::data()->db->movedAsideAs(), name + ".unreadable-2");
    EXPECT_TRUE(User::Save());
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / name));
    rewardtest::Toasts().clear();
}

TEST_F(UserDataCoreTest, ADeeplyNestedImportReadsWithoutExhaustingTheStack) {
    auto core = SampleCore();
    const int depth = 200000;
    // The 200000 brackets sit under a member that the record does not know, so they must be
    // skipped, and skipping with one call per bracket would need as many stack frames. The name
    // comes first in the text and must still arrive.
    const std::string text =
        R"({"First":{"name":"deep","unknown":)" + std::string(depth, '[') + std::string(depth, ']') + "}}";
    core->FromJson(text);
    EXPECT_EQ(Rec(*core, "First").name, "deep");
}
