#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tessary/Editor/TableGenerationSteps.h"
#include "Tessary/Editor/TessaryUserReciever.h"

namespace {

// Writes down each step and hook as it runs.
struct Recorder : Tessary::TessaryUserReciever {
    // Borrowed, not owned. It must be set before a run, because the hooks write through it
    // unchecked.
    std::vector<std::string>* log = nullptr;
    void OnPostTableGenerateScript(const std::vector<std::string>& sheetNames) override {
        std::string names;
        for (const auto& n : sheetNames) names += " " + n;
        log->push_back("hook scripts" + names);
    }
    void OnPostTableGenerateAsset() override { log->push_back("hook assets"); }
    void OnPostTableImport() override { log->push_back("hook import"); }
};

struct Case {
    // An empty string matches no step name, so that case runs to the end.
    const char* failing;  // the step that fails, or ""
    bool result;
    std::vector<std::string> expected;
};

TEST(TableGenerationStepsTest, HooksFollowTheirStepsInOrderAndStopAtAFailedStep) {
    const Case cases[] = {
        {"", true, {"scripts", "hook scripts Chapter World", "assets", "hook assets", "import", "hook import"}},
        {"scripts", false, {"scripts"}},
        {"assets", false, {"scripts", "hook scripts Chapter World", "assets"}},
        {"import", false, {"scripts", "hook scripts Chapter World", "assets", "hook assets", "import"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failing);
        std::vector<std::string> log;
        auto step = [&](std::string name) {
            // Copies the name and the failing step into the callable, but refers to the log of
            // this loop pass. The steps must therefore run within the same pass.
            return [&log, name, failing = std::string(c.failing)] {
                log.push_back(name);
                return name != failing;
            };
        };
        Tessary::TableGenerationSteps steps;
        steps.generateScripts = step("scripts");
        steps.generateAssets = step("assets");
        steps.import = step("import");
        Recorder recorder;
        recorder.log = &log;
        EXPECT_EQ(steps.Run({"Chapter", "World"}, &recorder), c.result);
        EXPECT_EQ(log, c.expected);
    }
}

TEST(TableGenerationStepsTest, TheDefaultHooksAndAMissingReceiverDoNothing) {
    int ran = 0;
    Tessary::TableGenerationSteps steps;
    // The comma expression counts the call and then yields true. The other two steps stay unset,
    // and the run must still succeed.
    steps.generateScripts = [&] { return ++ran, true; };
    Tessary::TessaryUserReciever plain;
    EXPECT_TRUE(steps.Run({"Chapter"}, &plain));
    EXPECT_TRUE(steps.Run({"Chapter"}, nullptr));
    EXPECT_EQ(ran, 2);
}

}  // namespace
