/*
 * Checks the two text lookups, the game's and the framework's, against small sheets of their own.
 * Game texts follow the language saved in the preferences, framework texts the language set on the
 * context, and each side is reached through a lookup registered for its user. The tests tell three
 * outcomes apart: a text, which may be an empty cell; a marker naming a key that was not found;
 * and an empty string when no lookup is registered.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Tessary/TessaryContext.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/table/TableAssetLoader.h"
#include "flow/AppInit.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Resources.h"
#include "platform/storage/Preferences.h"
#include "support/FreshEngineTest.h"
#include "support/SheetTables.h"
#include "support/TempHome.h"
#include "tables/TableNeighbours.h"
#include "tables/TessaryLocalize.h"
#include "tables/generated/TableLocalize.h"
#include "tables/generated/TableTessaryLocalization.h"
#include "tables/tessary/TessaryLocalize.h"

using platform::LogLevel;
using Tessary::TessaryContext;
using Tessary::TessaryUser;
using Tessary::Table::TableLocalize;
using Tessary::Table::TableTessaryLocalization;

namespace {

// The zh cell of Lo_Hello is empty on purpose, to show that an empty cell is returned as it is.
// Lo_UI_Plus is there for the number label test.
constexpr const char* GAME_SHEET = R"(DB_FIELD_NAMES,ko,en,ja,zh,de,fr,pt,es
DB_FIELD_TYPES,string,string,string,string,string,string,string,string
Lo_Hello,안녕,Hello,こんにちは,,Hallo,Bonjour,Olá,Hola
Lo_UI_Plus,+{0},+{0},+{0},+{0},+{0},+{0},+{0},+{0}
)";

// The ru text is written in Cyrillic letters and the en text in Latin ones. They look alike but
// differ as strings, which is how the test can tell the two columns apart; retyping one in the
// other script would break it.
constexpr const char* FRAMEWORK_SHEET = R"(DB_FIELD_NAMES,ko,en,jp,tw,de,fr,pt,es,ru
DB_FIELD_TYPES,string,string,string,string,string,string,string,string,string
TessaryLocalization_UICommon_1001,확인,OK,,確定,,,,,ОК
)";

class TessaryLocalizeTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        // The context starts anew and the sheets are in place before the lookups are registered,
        // so each test begins with both sides answering.
        TessaryContext::ResetInstance();
        sheets.Use<TableLocalize>("Localize", GAME_SHEET);
        sheets.Use<TableTessaryLocalization>("TessaryLocalization", FRAMEWORK_SHEET);
        TableNeighbours::Register();
    }
    void TearDown() override {
        // Registrations outlive ResetInstance, as the last test shows, so both are emptied by hand
        // to keep them from reaching later tests. SetRoot undoes the folder set by the test
        // without tables.
        TessaryContext::RegisterUserContext(TessaryUser::User, {});
        TessaryContext::RegisterUserContext(TessaryUser::Core, {});
        Tessary::Table::TableAssetLoader::SetRoot({});
        TessaryContext::ResetInstance();
        FreshEngineTest::TearDown();
    }
    static void SaveLanguage(int language) { platform::Preferences::Shared().SetInt(AppInit::LANG_PREF, language); }

    testsupport::TempHome home;
    testsupport::SheetTables sheets;
};

TEST_F(TessaryLocalizeTest, GameTextsFollowTheSavedLanguage) {
    struct Case {
        int language;
        const char* text;
    };
    // French, Korean, Russian (no column of its own: English), Simplified Chinese (likewise), Traditional Chinese
    // with an empty cell (stays empty, no fall-back).
    const Case cases[] = {{14, "Bonjour"}, {23, "안녕"}, {22, "こんにちは"}, {30, "Hello"}, {40, "Hello"}, {41, ""}};
    // Each case only changes the saved number. 22, for instance, reads the ja column, while 30 and
    // 40 have no column here and read en.
    for (const Case& c : cases) {
        SaveLanguage(c.language);
        EXPECT_EQ(StringEx::ToLang("Lo_Hello"), c.text) << "language " << c.language;
    }
    // With no language saved, the text comes from the en column.
    platform::Preferences::Shared().DeleteKey(AppInit::LANG_PREF);
    EXPECT_EQ(StringEx::ToLang("Lo_Hello"), "Hello");
}

// No reset stands between saving and looking up, so a lookup that kept the language or the text
// from the first call would fail here.
TEST_F(TessaryLocalizeTest, ANewlySavedLanguageShowsAtTheNextLookup) {
    SaveLanguage(23);
    EXPECT_EQ(StringEx::ToLang("Lo_Hello"), "안녕");
    SaveLanguage(15);
    EXPECT_EQ(StringEx::ToLang("Lo_Hello"), "Hallo");
    // The number labels take their formats from the same table.
    EXPECT_EQ(StringEx::ToPlus(3), "+3");
}

TEST_F(TessaryLocalizeTest, AMissingGameKeyShowsTheMarkerAfterTheWarning) {
    platform::LogCapture log;
    EXPECT_EQ(StringEx::ToLang("Lo_Nope"), "Not Find : Lo_Nope");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Not Find TableLocalizeData // KeyName : Lo_Nope"));
    // Keys compare exactly.
    EXPECT_EQ(TessaryContext::Localize(TessaryUser::User, "lo_hello"), "Not Find : lo_hello");
}

TEST_F(TessaryLocalizeTest, FrameworkTextsFollowTheContextLanguageQuietly) {
    EXPECT_EQ(TessaryContext::Localize(TessaryUser::Core, "TessaryLocalization_UICommon_1001"), "OK");
    // Each number selects a column of the framework sheet: 30 reads ru, 41 reads tw and 22 reads
    // jp. The jp cell is empty and stays so, without falling back to en.
    TessaryContext::SystemLanguage(30);
    EXPECT_EQ(TessaryContext::Localize(TessaryUser::Core, "TessaryLocalization_UICommon_1001"), "ОК");
    TessaryContext::SystemLanguage(41);
    EXPECT_EQ(TessaryContext::Localize(TessaryUser::Core, "TessaryLocalization_UICommon_1001"), "確定");
    TessaryContext::SystemLanguage(22);
    EXPECT_EQ(TessaryContext::Localize(TessaryUser::Core, "TessaryLocalization_UICommon_1001"), "");
    // Saved game language plays no part here, and a missing key logs nothing.
    SaveLanguage(23);
    // Korean is the saved language now, yet the answer is the en text and not the ko one.
    TessaryContext::SystemLanguage(10);
    platform::LogCapture log;
    EXPECT_EQ(TessaryContext::Localize(TessaryUser::Core, "TessaryLocalization_UICommon_1001"), "OK");
    EXPECT_EQ(TessaryContext::Localize(TessaryUser::Core, "TessaryLocalization_Toast_9"),
              "Not Find : TessaryLocalization_Toast_9");
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

TEST_F(TessaryLocalizeTest, WithoutTheTextTablesEveryKeyShowsTheMarker) {
    // The order matters: the installed tables go first, then the singletons that may still hold
    // them, and then the root moves to a folder with no tables, so the shipped ones cannot be
    // loaded instead.
    platform::Resources::Remove<TableLocalize>("TableLocalize");
    platform::Resources::Remove<TableTessaryLocalization>("TableTessaryLocalization");
    Tessary::SingletonRegistry::ResetAll();
    Tessary::Table::TableAssetLoader::SetRoot(home.folder / "no-tables");
    platform::LogCapture log;
    EXPECT_EQ(StringEx::ToLang("Lo_Hello"), "Not Find : Lo_Hello");
    EXPECT_EQ(TessaryContext::Localize(TessaryUser::Core, "TessaryLocalization_UICommon_1001"),
              "Not Find : TessaryLocalization_UICommon_1001");
    // A missing table is quiet even for the game side, which warns about a missing key when its
    // table is there.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

TEST_F(TessaryLocalizeTest, ASideWithoutItsContextAnswersEmpty) {
    // An empty function takes the lookup away. Core then answers with an empty string, not with
    // the marker, and the User side goes on working.
    TessaryContext::RegisterUserContext(TessaryUser::Core, {});
    EXPECT_EQ(TessaryContext::Localize(TessaryUser::Core, "TessaryLocalization_UICommon_1001"), "");
    EXPECT_EQ(StringEx::ToLang("Lo_Hello"), "Hello");
    // A context asset loaded afresh starts with the registered lookups.
    TessaryContext::ResetInstance();
    EXPECT_EQ(StringEx::ToLang("Lo_Hello"), "Hello");
    EXPECT_EQ(TessaryContext::Localize(TessaryUser::Core, "TessaryLocalization_UICommon_1001"), "");
}

}  // namespace
