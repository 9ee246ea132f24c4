#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/render/SpriteManifest.h"
#include "support/ProgramRun.h"
#include "support/ScreenPicture.h"
#include "support/ScreenProbe.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr const char* BAR = "UIRootLobby/Canvas/UILobbyTopView/Bar/";

testsupport::ScreenProbe Counter(const std::string& name, const std::string& part = {}) {
    return testsupport::ScreenProbe(BAR + name + (part.empty() ? "" : "/" + part));
}

// A new player's lobby as the window draws it.
class LobbyScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        run.Launch();
        picture = std::make_unique<testsupport::ScreenPicture>(1080, 1920);
        ASSERT_TRUE(picture->IsReady()) << picture->whyNot();
        ASSERT_TRUE(run.ReachRunningWorld());
        run.engine->StepFrames(60, FRAME);
    }
    void TearDown() override {
        picture.reset();
        run.Shutdown();
    }

    testsupport::ProgramRun run{FRAME};
    std::unique_ptr<testsupport::ScreenPicture> picture;
};

TEST_F(LobbyScreenTest, TheTopBarShowsTheFourMainCountersWithTheirValuesAndNoOther) {
    picture->Save("lobby-top-bar.png");
    const unsigned frame = testsupport::ScreenPicture::ManifestColour(Counter("TopGem"));
    ASSERT_NE(frame, 0u);
    for (const char* name : {"TopUserLv", "TopHammer", "TopMoney", "TopGem"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Counter(name).Shown());
        EXPECT_TRUE(picture->ShowsColour(Counter(name), 0.3)) << "its frame";
        EXPECT_FALSE(Counter(name).Text().empty());
        EXPECT_TRUE(picture->ShowsGlyphs(Counter(name, "Value"), frame)) << "its value, written";
        EXPECT_TRUE(picture->ShowsGlyphs(Counter(name, "Icon"), frame)) << "its icon";
    }
    EXPECT_TRUE(picture->ShowsColour(Counter("TopUserLv", "Icon"), 0.3)) << "the level badge";
    for (const char* name : {"TopPickAxe", "TopPachinkoBall", "TopGold", "TopCube", "TopStar", "TopDrill",
                             "TopDiamond", "TopLabPoint", "TopPetCoin", "TopGoldNut", "TopRushCard"}) {
        EXPECT_FALSE(Counter(name).Shown()) << name;
    }
    EXPECT_EQ(picture->MissingArtPixels(), 0);
}

}  // namespace
