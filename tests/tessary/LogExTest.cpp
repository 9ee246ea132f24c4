/*
 * Captures log lines and checks their prefix, text, level and context for the ways of tagging
 * them: by category, by an object that supplies its own prefix, or by a name. The capture keeps
 * lines in the order they were written, so tests address them by index. The development macros are
 * checked for both kinds of build, and the call stack text by its number of lines and the function
 * names in it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Tessary/Log/Dbg.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/Text/FormatError.h"
#include "platform/engine/LogCapture.h"

using platform::LogCapture;
using platform::LogLevel;

namespace {

// Gives its tag without a trailing space; LogEx adds the space before the message, as in "[Shop]
// v=5".
class Shop : public ILoggable {
public:
    std::string LogPrefix() const override { return Dbg::Prefix("Shop"); }
};

// Not an ILoggable: logW and LOGEX_LOGI take both the tag and the line's context from name().
struct SceneThing {
    std::string objectName;
    const std::string& name() const { return objectName; }
};

}  // namespace

TEST(LogExTest, PrefixesFollowTheCategoryTheObjectOrTheName) {
    // Log::to is the category without a tag, so the message stands alone. A null message counts as
    // empty text, which leaves "[UI] " with its space.
    EXPECT_EQ(LogEx::Prefix(Log::to, nullptr), "");
    EXPECT_EQ(LogEx::Prefix(Log::to, "plain"), "plain");
    EXPECT_EQ(LogEx::Prefix(Log::UI, nullptr), "[UI] ");
    EXPECT_EQ(LogEx::Prefix(Log::Pachinko, "m"), "[Pachinko] m");
    // A value without a name shows its number, negative ones included.
    EXPECT_EQ(LogEx::Prefix(static_cast<Log>(27), "m"), "[27] m");
    EXPECT_EQ(LogEx::Prefix(static_cast<Log>(-1), "m"), "[-1] m");
    EXPECT_EQ(LogEx::Prefix(Shop(), ""), "[Shop] ");
    EXPECT_EQ(LogEx::Prefix("Truck", "loaded"), "[Truck] loaded");
    EXPECT_EQ(Dbg::Prefix("A", "b", "c"), "[A][b][c]");
    EXPECT_EQ(Dbg::Prefix("A"), "[A]");
}

TEST(LogExTest, LinesAreWrittenByteForByteAtTheirLevel) {
    LogCapture capture;
    LogEx::E(Log::Table, "Not Find TableWorldData // KeyName : {0}", "World_9");
    LogEx::L(Log::App, "applicationSleep: True");
    LogEx::L(Log::to, "untagged {0}", 1);
    const Shop shop;
    LogEx::L(shop, "v={0}", 5);
    LogEx::W(shop, "v={0}", 5);
    LogEx::E(shop, "v={0}", 5);
    LogEx::logW(SceneThing{"Truck(Clone)"}, "stuck");
    Dbg::L("{0}+{1}", 1, 2);

    const auto& lines = capture.Lines();
    // The index follows the calls above: 0 to 2 are tagged by category, 3 to 5 by the shop at
    // three levels, 6 by name, and 7 has no tag.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0].level, LogLevel::Error);
    EXPECT_EQ(lines[0].text, "[Table] Not Find TableWorldData // KeyName : World_9");
    EXPECT_EQ(lines[1].text, "[App] applicationSleep: True");
    EXPECT_EQ(lines[2].text, "untagged 1");
    for (int i = 3; i <= 5; ++i) {
        EXPECT_EQ(lines[static_cast<size_t>(i)].text, "[Shop] v=5");
    }
    EXPECT_EQ(lines[3].level, LogLevel::Info);
    EXPECT_EQ(lines[4].level, LogLevel::Warning);
    EXPECT_EQ(lines[5].level, LogLevel::Error);
    EXPECT_EQ(lines[6].text, "[Truck(Clone)] stuck");
    EXPECT_EQ(lines[6].context, "Truck(Clone)");
    EXPECT_EQ(lines[6].level, LogLevel::Warning);
    EXPECT_EQ(lines[7].text, "1+2");
}

TEST(LogExTest, BracesArePlainWithoutArgsAndAFormatWithThem) {
    LogCapture capture;
    LogEx::L(Log::UI, "keep {word} as it is");
    Dbg::L("and {word}");
    EXPECT_TRUE(capture.Contains("[UI] keep {word} as it is"));
    EXPECT_TRUE(capture.Contains("and {word}"));
    // One argument turns the same text into a format. {word} is no position and throws, and so
    // does {1} when the only argument is number 0.
    EXPECT_THROW(LogEx::L(Log::UI, "keep {word}", 1), Tessary::FormatError);
    EXPECT_THROW(Dbg::L("{1}", 1), Tessary::FormatError);
    LogEx::L(Log::UI, nullptr);
    EXPECT_EQ(capture.Lines().back().text, "[UI] ");
}

TEST(LogExTest, DevelopmentFormsRunOnlyInDevelopmentBuilds) {
    LogCapture capture;
    int built = 0;
    // Passed to the macros uncalled, and counts its calls, so the test can see whether a text was
    // built at all.
    const auto make = [&] {
        ++built;
        return std::string("costly");
    };
    const Shop shop;
    DBG_I("i {0}", 1);
    DBG_W("w");
    DBG_E("e");
    DBG_I(make);
    LOGEX_I(Log::Seq, "step {0}", 2);
    LOGEX_I(shop, make);
    LOGEX_LOGI(SceneThing{"Obj"}, make);
    // These two add no line in either build, even with a false condition: the seven lines counted
    // below come from the calls above.
    DBG_A(false, "never checked");
    LOGEX_A(Log::UI, false, "never checked");
    if constexpr (Tessary::IS_DEVELOPMENT_BUILD) {
        ASSERT_EQ(capture.Lines().size(), 7u);
        EXPECT_EQ(capture.Lines()[0].text, "i 1");
        EXPECT_EQ(capture.Lines()[1].level, LogLevel::Warning);
        EXPECT_EQ(capture.Lines()[2].level, LogLevel::Error);
        EXPECT_EQ(capture.Lines()[3].text, "costly");
        EXPECT_EQ(capture.Lines()[4].text, "[Seq] step 2");
        EXPECT_EQ(capture.Lines()[5].text, "[Shop] costly");
        EXPECT_EQ(capture.Lines()[6].text, "[Obj] costly");
        EXPECT_EQ(capture.Lines()[6].context, "Obj");
        // Three of the macros were given make, and each called it once.
        EXPECT_EQ(built, 3);
    } else {
        EXPECT_TRUE(capture.Lines().empty());
        EXPECT_EQ(built, 0);  // the text builders are never called
    }
}

namespace {

// Inlining would merge these two functions into their caller and change the frames that the test
// counts and names.
__attribute__((noinline)) std::string InnerCaller(int frame, int count) { return Dbg::GetCallStackInfo(frame, count); }
// Appending the empty text leaves work to do after the inner call. Otherwise it could become a
// tail call, and the frame of OuterCaller would be gone from the stack.
__attribute__((noinline)) std::string OuterCaller(int frame, int count) { return InnerCaller(frame, count) + ""; }

}  // namespace

TEST(LogExTest, CallStackListsOneFrameFewerThanCount) {
    const std::string two = OuterCaller(0, 3);
    // frame 0 is the stack capture itself; count 3 lists frames 1 and 2
    EXPECT_EQ(std::count(two.begin(), two.end(), '\n'), 2) << two;
    // Starting one frame later passes over InnerCaller, and a count of 2 lists a single frame,
    // OuterCaller.
    const std::string skipped = OuterCaller(1, 2);
    EXPECT_EQ(std::count(skipped.begin(), skipped.end(), '\n'), 1) << skipped;
    // A count of 0 sets no limit, so the list goes on past these two functions.
    const std::string all = OuterCaller(0, 0);
    EXPECT_GT(std::count(all.begin(), all.end(), '\n'), 2);
    // Just the names depend on the toolchain, so the line counts above are checked before the test
    // is skipped.
    if (two.find("? (at") != std::string::npos) {
        GTEST_SKIP() << "this toolchain names no frames: " << two;
    }
    const auto firstLine = [](const std::string& text) { return text.substr(0, text.find('\n')); };
    EXPECT_NE(firstLine(two).find("InnerCaller"), std::string::npos) << two;
    EXPECT_NE(two.find("OuterCaller"), std::string::npos) << two;
    EXPECT_NE(firstLine(skipped).find("OuterCaller"), std::string::npos) << skipped;
    if constexpr (Tessary::IS_DEVELOPMENT_BUILD) {
        EXPECT_NE(two.find("LogExTest.cpp:"), std::string::npos) << two;  // file and line need debug information
    }
}
