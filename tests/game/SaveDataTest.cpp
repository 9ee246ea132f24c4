/*
 * Opens, saves and damages real files through SaveData, with a handler that registers the tags and
 * starts or finishes the records. A file is a row of strings, the version first and then one JSON
 * string per tag in the order of registration, so position decides which record gets which string
 * unless tagged mode is on. Open returns true when an existing file was loaded and false when a
 * new player starts. A file that can't be used is renamed, and a save pass replaces the old file
 * only when every record has been written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/engine/LogCapture.h"
#include "platform/storage/SaveFile.h"
#include "platform/storage/SaveFileReader.h"
#include "platform/storage/SaveFileWriter.h"
#include "support/FreshEngineTest.h"
#include "support/SampleRecord.h"
#include "support/SaveFolder.h"
#include "userdata/SaveData.h"

using platform::LogLevel;
using testsupport::SampleRecord;
using UserData::IUserData;
using UserData::RecordType;
using UserData::SaveData;

namespace {

// A record that runs a hook while it is written, to fail a pass midway or to start another pass inside one.
class HookedRecord : public SampleRecord {
public:
    // Static because records are created from their type, so a test can't reach an instance before
    // Open.
    static inline std::function<void()> onWrite;
    void WriteJson(nlohmann::ordered_json& out, ::UserData::JsonTarget t) const override {
        // The hook runs before the record writes anything, so a throwing hook leaves this record's
        // string unwritten.
        if (onWrite) onWrite();
        SampleRecord::WriteJson(out, t);
    }
};

class Handler : public SaveData::IDataHandler {
public:
    void InitSaveDataTag(const SaveData::AddTagDelegate& addTag) override {
        for (const char* tag : {"A", "B", "C"}) addTag(tag, RecordType::Of<SampleRecord>("SampleRecord"));
        addTag("Hooked", RecordType::Of<HookedRecord>("HookedRecord"));
        // The repeated tag must not add a second entry, which would shift every later string by
        // one; the tests count four records.
        addTag("A", RecordType::Of<SampleRecord>("SampleRecord"));  // a tag is registered once
    }
    // Runs for each record that has no usable data: all of them in a new file, or single ones
    // whose string is missing or broken.
    void InitSaveDataOnCreated(const std::string&, IUserData& record) override {
        ++created;
        record.Init();
        record.SetStartData();
    }
    void InitSaveDataOnLoaded(const SaveData::DataMap& map) override {
        loadedEntries = map.Count();
        // An entry may have no record behind it, so the pointer is checked first.
        for (const auto& [tag, record] : map) {
            if (record) record->OnLoaded();
        }
    }
    int created = 0;
    // -1 tells "the loaded hook never ran" apart from "it ran with an empty map".
    int loadedEntries = -1;
};

std::vector<std::string> Strings(const std::string& name) {
    platform::SaveFileReader reader(name);
    std::vector<std::string> out;
    while (auto s = reader.Next()) out.push_back(*s);
    return out;
}

// Returns void because ASSERT_TRUE needs that. A failed commit ends this helper, not the test that
// called it.
void WriteStrings(const std::string& name, const std::vector<std::string>& strings) {
    platform::SaveFileWriter writer(name);
    for (const auto& s : strings) writer.Write(s);
    ASSERT_TRUE(writer.Commit());
}

class SaveDataTest : public testsupport::FreshEngineTest {
protected:
    void TearDown() override {
        // The hook is static and may capture a test's locals by reference, so it must not outlive
        // the test, even one that stops early at an ASSERT.
        HookedRecord::onWrite = nullptr;
        FreshEngineTest::TearDown();
    }
    bool Open(SaveData& db, Handler& handler) { return db.Open("save", "v2", false, &handler); }
    // The cast also works for Hooked, whose type derives from SampleRecord; a record of another
    // type would throw std::bad_cast.
    SampleRecord& Rec(SaveData& db, const std::string& tag) { return dynamic_cast<SampleRecord&>(*db[tag]); }

    const testsupport::SaveFolder& folder = saveFolder;
};

}  // namespace

TEST_F(SaveDataTest, ANewFileCreatesEveryRecordAndWritesNothingUntilTheFirstSave) {
    SaveData db;
    Handler handler;
    platform::LogCapture log;
    EXPECT_FALSE(Open(db, handler));
    EXPECT_EQ(handler.created, 4);
    // A new file takes the created path for each record and never the loaded hook.
    EXPECT_EQ(handler.loadedEntries, -1);
    EXPECT_EQ(db.keys(), (std::vector<std::string>{"version", "A", "B", "C", "Hooked"}));
    EXPECT_EQ(Rec(db, "A").level, 10);
    EXPECT_TRUE(log.Contains("[save] Open New File - save"));
    EXPECT_FALSE(platform::SaveFile::Exists("save"));

    Rec(db, "B").name = "second";
    EXPECT_TRUE(db.SaveAll());
    const auto strings = Strings("save");
    // The version and four records; index 2 is therefore tag B.
    ASSERT_EQ(strings.size(), 5u);
    EXPECT_EQ(strings[0], "\"v2\"");
    EXPECT_EQ(strings[2].substr(0, 33), R"({"level":10,"ts":0,"flag":false,")");
    EXPECT_NE(strings[2].find(R"("name":"second","note":null)"), std::string::npos);
}

TEST_F(SaveDataTest, ASavedFileLoadsEveryRecordAndRunsTheLoadedHook) {
    {
        SaveData db;
        Handler handler;
        Open(db, handler);
        Rec(db, "C").counts.Set("x", 3);
        ASSERT_TRUE(db.SaveAll());
    }
    SaveData db;
    Handler handler;
    platform::LogCapture log;
    EXPECT_TRUE(Open(db, handler));
    EXPECT_TRUE(log.Contains("[save] Open and Load File - save"));
    EXPECT_EQ(handler.created, 0);
    // Five entries for four records, as the version has a place in the map too.
    EXPECT_EQ(handler.loadedEntries, 5);
    EXPECT_EQ(Rec(db, "C").counts.Get("x"), 3);
    // The loaded hook has to run exactly once per record.
    EXPECT_EQ(Rec(db, "C").loads, 1);
    EXPECT_EQ(db.version(), "v2");
}

TEST_F(SaveDataTest, AnotherOrAnUnreadableVersionIsMovedAsideAndANewPlayerStarts) {
    struct Case {
        std::vector<std::string> strings;
        std::string aside;
        std::string logged;
    };
    // The version found goes into the new name, with slashes turned into underscores so that it
    // stays a single file name: ../../x gives .._.._x. A first string that isn't valid JSON, or no
    // string at all, gives save.unreadable.
    const std::vector<Case> cases = {
        {{"\"v1\"", "{}"}, "save.version-v1", "CheckVersion - format(v2) != data(v1) "},
        {{"\"../../x\""}, "save.version-.._.._x", "CheckVersion - format(v2) != data(../../x) "},
        {{"not json"}, "save.unreadable", "CheckVersion - format(v2) != data() "},
        {{}, "save.unreadable", "CheckVersion - format(v2) != data() "},
    };
    for (const auto& c : cases) {
        WriteStrings("save", c.strings);
        SaveData db;
        Handler handler;
        platform::LogCapture log;
        EXPECT_FALSE(Open(db, handler));
        EXPECT_EQ(handler.created, 4);
        EXPECT_TRUE(log.Contains(c.logged)) << c.aside;
        EXPECT_EQ(db.movedAsideAs(), c.aside);
        EXPECT_FALSE(platform::SaveFile::Exists("save"));
        EXPECT_EQ(Strings(c.aside), c.strings);  // kept, not deleted
        // Two cases end in the same name, so the file is removed before the next one runs.
        platform::SaveFile::Delete(c.aside);
    }
}

TEST_F(SaveDataTest, ADamagedFileWithNoBackupIsMovedAside) {
    // Written past SaveFileWriter, so the reader meets bytes that are no valid save file, with no
    // earlier save to fall back on.
    std::ofstream(folder / "save", std::ios::binary) << "\x01\x02 damaged";
    SaveData db;
    Handler handler;
    EXPECT_FALSE(Open(db, handler));
    EXPECT_EQ(db.movedAsideAs(), "save.unreadable");
    EXPECT_TRUE(std::filesystem::exists(folder / "save.unreadable"));
}

TEST_F(SaveDataTest, AShortFileFillsTheTrailingRecordsAndABadStringStartsOver) {
    // Index 1 is A with a single field, index 2 is B with broken JSON, and nothing is left for C
    // and Hooked.
    WriteStrings("save", {"\"v2\"", R"({"level":4})", "{broken"});
    SaveData db;
    Handler handler;
    platform::LogCapture log;
    EXPECT_TRUE(Open(db, handler));
    EXPECT_EQ(Rec(db, "A").level, 4);
    // A was loaded from its string, so the start values were never applied to it.
    EXPECT_EQ(Rec(db, "A").starts, 0);
    EXPECT_EQ(Rec(db, "B").level, 10);  // did not parse: start values
    EXPECT_EQ(Rec(db, "C").level, 10);  // missing: start values
    // B, C and Hooked; one bad string costs that record alone and not the whole file.
    EXPECT_EQ(handler.created, 3);
    EXPECT_EQ(handler.loadedEntries, 5);
    // Records given start values also go through the loaded hook when the file itself was loaded.
    EXPECT_EQ(Rec(db, "C").loads, 1);
    EXPECT_TRUE(log.Contains("[save] ReadString failed! - tag:'C'"));
    EXPECT_FALSE(log.Contains("tag:'B'"));
}

TEST_F(SaveDataTest, ASaveStartedDuringAPassIsRefusedAndTheNextOneRuns) {
    SaveData db;
    Handler handler;
    Open(db, handler);
    // Starts as true, so the later false proves that the hook ran and its SaveAll was refused.
    bool inner = true;
    // Called while the outer pass is writing Hooked; a nested pass would write the same file at
    // the same time.
    HookedRecord::onWrite = [&] { inner = db.SaveAll(); };
    platform::LogCapture log;
    EXPECT_TRUE(db.SaveAll());
    EXPECT_FALSE(inner);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Save 를 할 수 없는 상황에 Save 시도."));
    EXPECT_FALSE(db.saveInProgress());
    HookedRecord::onWrite = nullptr;
    EXPECT_TRUE(db.SaveAll());
    EXPECT_EQ(Strings("save").size(), 5u);
}

TEST_F(SaveDataTest, APassThatFailsMidwayCommitsNothingAndTheNextSucceeds) {
    SaveData db;
    Handler handler;
    Open(db, handler);
    Rec(db, "A").name = "first";
    ASSERT_TRUE(db.SaveAll());
    const auto saved = Strings("save");

    Rec(db, "A").name = "second";
    // Hooked is the last tag, so the version, A, B and C are already written when this throws.
    // None of that may reach the file.
    HookedRecord::onWrite = [] { throw std::runtime_error("out of memory"); };
    platform::LogCapture log;
    EXPECT_FALSE(db.SaveAll());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "WriteString failed! - tag:'Hooked'"));
    // The flag has to be cleared on failure as well, or every later save would be refused.
    EXPECT_FALSE(db.saveInProgress());
    EXPECT_EQ(Strings("save"), saved);

    HookedRecord::onWrite = nullptr;
    EXPECT_TRUE(db.SaveAll());
    EXPECT_NE(Strings("save")[1].find("second"), std::string::npos);
}

TEST_F(SaveDataTest, ADamagedFileLoadsFromItsBackup) {
    {
        SaveData db;
        Handler handler;
        Open(db, handler);
        Rec(db, "A").name = "older";
        ASSERT_TRUE(db.SaveAll());
        Rec(db, "A").name = "newer";
        // The second save keeps the first one as the backup, so the backup holds "older".
        ASSERT_TRUE(db.SaveAll());
    }
    // Cutting three bytes off the end stands for a write that was interrupted.
    std::filesystem::resize_file(folder / "save", std::filesystem::file_size(folder / "save") - 3);
    SaveData db;
    Handler handler;
    EXPECT_TRUE(Open(db, handler));
    // The fallback costs the changes of the last save but keeps the player's record.
    EXPECT_EQ(Rec(db, "A").name, "older");
}

TEST_F(SaveDataTest, TaggedModeReadsEachStringByItsTag) {
    SaveData db;
    Handler handler;
    db.Open("tagged", "v2", true, &handler);
    Rec(db, "B").level = 77;
    ASSERT_TRUE(db.SaveAll());
    platform::SaveFileReader reader("tagged");
    // Tagged files are read by name, so a string no longer depends on its position.
    EXPECT_EQ(reader.Read("version"), "\"v2\"");

    SaveData again;
    Handler other;
    EXPECT_TRUE(again.Open("tagged", "v2", true, &other));
    EXPECT_EQ(Rec(again, "B").level, 77);
}

TEST_F(SaveDataTest, RemoveDataDeletesTheFile) {
    SaveData db;
    Handler handler;
    Open(db, handler);
    // The file has to exist first, since Open alone writes nothing.
    db.SaveAll();
    platform::LogCapture log;
    db.RemoveData();
    EXPECT_TRUE(log.Contains("[save] Remove File - save"));
    EXPECT_FALSE(platform::SaveFile::Exists("save"));
}
