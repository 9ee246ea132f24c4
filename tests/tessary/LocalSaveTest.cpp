/*
 * Checks the save class against real files in a temporary home: opening by version, saving and
 * loading objects, the exact bytes and the errors for damaged files. Open or Init sets the path
 * and version that later calls on the same object use, so one of them comes before any saving,
 * loading or use of the Bytes and Write helpers. Several tests write the bytes by hand to reach
 * states that a normal save does not leave behind.
 */
#include "Tessary/Save/LocalSave.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Tessary/Singleton/SingletonRegistry.h"
#include "platform/engine/LogCapture.h"
#include "support/TempHome.h"

namespace {

struct Progress {
    std::string name;
    int level = 0;
    bool operator==(const Progress&) const = default;
};
// Its fields as members, in their order.
void to_json(nlohmann::ordered_json& out, const Progress& p) { out = {{"name", p.name}, {"level", p.level}}; }
// at throws when a member is missing, so an incomplete object is an error and does not quietly
// keep a default.
void from_json(const nlohmann::ordered_json& in, Progress& p) {
    in.at("name").get_to(p.name);
    in.at("level").get_to(p.level);
}

class LocalSaveTest : public ::testing::Test {
protected:
    void SetUp() override { Tessary::SingletonRegistry::ResetAll(); }
    void TearDown() override { Tessary::SingletonRegistry::ResetAll(); }

    // Binary mode brings the length bytes through unchanged on every platform.
    std::string Bytes() const {
        std::ifstream in(save.fullPath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Replaces the whole file. The temporary stream closes at the end of the statement, so the
    // next call reads the complete bytes.
    void Write(const std::string& bytes) const { std::ofstream(save.fullPath, std::ios::binary) << bytes; }

    // Declared before save, so it is built first and destroyed last.
    testsupport::TempHome home;
    Tessary::LocalSave save;
};

TEST_F(LocalSaveTest, AnObjectSavedUnderAVersionOpensWithItAndAnotherVersionDeletesTheFile) {
    // There is no file yet, so the answer is false, but the path and version are now set and the
    // Save below relies on them.
    EXPECT_FALSE(save.Open("progress.sav", "1", false));
    EXPECT_EQ(save.fullPath, (home.folder / "persistent" / "progress.sav").string());
    save.Save(Progress{"Scrapyard", 12});
    EXPECT_TRUE(save.Open("progress.sav", "1", false));
    EXPECT_EQ(save.Load<Progress>(), (Progress{"Scrapyard", 12}));

    // A shorter object replaces a longer one whole.
    save.Save(Progress{"A", 1});
    EXPECT_EQ(save.Load<Progress>(), (Progress{"A", 1}));

    EXPECT_FALSE(save.Open("progress.sav", "2", false));
    EXPECT_FALSE(save.IsFileExist());
    // A missing file has an empty version and is no error.
    EXPECT_EQ(save.LoadVersion(), "");
    EXPECT_EQ(save.Load<Progress>(), Progress{});  // nothing there: a new object
}

TEST_F(LocalSaveTest, TheFileIsTwoLengthPrefixedStrings) {
    save.Init("layout.sav", "20220322_0001", false);
    // 200 = 1 * 128 + 72. The low seven bits go first with the high bit set to say that more
    // follows, 0x48 + 0x80 = 0xC8, and then comes 0x01.
    const std::string data(200, 'x');  // a length of two groups: 200 = 0xC8 0x01
    save.SaveFile(data);
    // 0x0D is 13, the length of the version text. The literals are kept apart because a hex escape
    // runs on through any hex digits after it and would swallow the 2022.
    EXPECT_EQ(Bytes(), std::string("\x0D") + "20220322_0001" + "\xC8\x01" + data);
    EXPECT_EQ(Tessary::LocalSave::LoadVersion(save.fullPath), "20220322_0001");
    EXPECT_EQ(Tessary::LocalSave::LoadData(save.fullPath), data);

    // The object's JSON text is written indented; bytes after the second string are ignored.
    save.SaveFile(Progress{"B", 2});
    EXPECT_EQ(Tessary::LocalSave::LoadData(save.fullPath), "{\n    \"name\": \"B\",\n    \"level\": 2\n}");
    Write(Bytes() + "trailing");
    EXPECT_EQ(save.Load<Progress>(), (Progress{"B", 2}));
}

TEST_F(LocalSaveTest, AFileHoldingOnlyItsVersionOpensButDoesNotLoad) {
    save.Init("short.sav", "1", false);
    Write(std::string("\x01") + "1");
    // Open needs only the version, which is whole. Load then finds no second string.
    EXPECT_TRUE(save.Open("short.sav", "1", false));
    EXPECT_THROW(save.Load<Progress>(), Tessary::LocalSave::FileError);

    // A length of 5 with one byte behind it, a length that runs on over six bytes, and an empty
    // file. The last one throws, unlike a missing file.
    for (const std::string& broken : {std::string("\x05"
                                                  "1"),
                                      std::string("\xFF\xFF\xFF\xFF\xFF\x01"), std::string()}) {
        Write(broken);
        EXPECT_THROW(save.LoadVersion(), Tessary::LocalSave::FileError);
    }
    Write(
        std::string("\x01"
                    "1"
                    "\x03"
                    "{x}"));
    // The layout is right this time, but {x} is not JSON. The parse failure also comes out as
    // FileError, so a caller has one type to catch.
    EXPECT_THROW(save.Load<Progress>(), Tessary::LocalSave::FileError);
}

TEST_F(LocalSaveTest, AnEmptyExpectedVersionDoesNotOpenAMissingFile) {
    // Comparing versions would not be enough here, so Open also has to ask whether the file
    // exists.
    EXPECT_FALSE(save.Open("missing.sav", "", false));
    EXPECT_TRUE(save.CheckVersion());  // the empty stored version matches, but there is no file
}

TEST_F(LocalSaveTest, TheEncryptionFormsWritePlainTextAndSaySoOnce) {
    platform::LogCapture log;
    save.Open("plain.sav", "1", true);
    save.Save(Progress{"C", 3});
    EXPECT_EQ(save.Load<Progress>(), (Progress{"C", 3}));
    EXPECT_NE(Bytes().find("\"name\": \"C\""), std::string::npos);
    // One warning covers the opening, the save and the load together.
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "[Tessary LocalSave]"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "not encrypted"));
}

TEST(LocalSaveLogTest, LinesCarryThePrefixAndNumberedPlaceholders) {
    platform::LogCapture log;
    Tessary::LocalSave::LogE("file {0} of {1}", "a.sav", 3);
    // Without arguments the text is not treated as a format, so {0} stays.
    Tessary::LocalSave::LogI("{0} stays as it is");
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "[Tessary LocalSave]file a.sav of 3"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "[Tessary LocalSave]{0} stays as it is"));
}

}  // namespace
