/*
 * Opens the world map popup on World_1_1 and checks its title, points, lines and close button, by
 * object path and by pixel. The expected colours are mostly taken from the objects themselves, so
 * the test follows a change of palette but fails when something else is drawn over a part.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "support/ScreenPicture.h"
#include "support/ScreenProbe.h"
#include "support/WorldScreenTest.h"
#include "ui/progression/UIPopWorldMapRenewalParam.h"

namespace {

constexpr const char* MAP = "UIRootLobby/Popup/UIPopWorldMapRenewal(Clone)/";
// Repeats the path in MAP, so a renamed popup has to be changed in both. Each ends in a slash
// because the part names are appended directly.
constexpr const char* CHAPTER = "UIRootLobby/Popup/UIPopWorldMapRenewal(Clone)/Chapters/Chapter_1/Drawer/";

testsupport::ScreenProbe MapProbe(const std::string& path) { return testsupport::ScreenProbe(path); }

// A new player's world map, opened from the lobby, as the window draws it.
class WorldMapScreenTest : public testsupport::WorldScreenTest {};

}  // namespace

TEST_F(WorldMapScreenTest, TheStartWorldsMapShowsItsChapterPointsLinesAndClose) {
    Tessary::UIStateManager::Send(EventName::UI::OpenUIPopWorldMapRenewal,
                                  UIPopWorldMapRenewalParam::Create(UIPopWorldMapRenewalParam::ShowType::Current,
                                                                    "World_1_1"));
    run.engine->StepFrames(150, FRAME);
    picture->Save("world-map-current.png");

    const unsigned panel = testsupport::ScreenPicture::ManifestColour(MapProbe(std::string(MAP) + "Panel"));
    ASSERT_NE(panel, 0u);
    EXPECT_EQ(MapProbe(std::string(MAP) + "ChapterName").Text(), "Scrap Town");
    EXPECT_TRUE(picture->ShowsGlyphs(MapProbe(std::string(MAP) + "ChapterName"), panel)) << "the chapter title";
    // Seven points, Point_0 to Point_6, are joined by six lines, Line_0 to Line_5.
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const testsupport::ScreenProbe mark(std::string(CHAPTER) + "Points/Point_" + std::to_string(i) + "/Mark");
        EXPECT_TRUE(mark.Shown());
        EXPECT_TRUE(picture->ShowsColour(mark, 0.3));
    }
    // The player's world is marked apart from the worlds ahead.
    EXPECT_NE(testsupport::ScreenPicture::ManifestColour(MapProbe(std::string(CHAPTER) + "Points/Point_0/Mark")),
              testsupport::ScreenPicture::ManifestColour(MapProbe(std::string(CHAPTER) + "Points/Point_1/Mark")));
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const testsupport::ScreenProbe line(std::string(CHAPTER) + "Lines/Line_" + std::to_string(i));
        EXPECT_TRUE(line.Shown());
        const unsigned colour = testsupport::ScreenPicture::Rgb(line.object()->GetComponent<platform::Image>()->color());
        // Turned along the road, so read at its middle rather than over its rectangle.
        const platform::Vector2 at = line.Centre();
        // The probe's y runs the opposite way to the picture's rows, so it is taken from the
        // height of 1920: a centre at y 1500 is read in row 420. The match must be exact, unlike
        // the share of pixels asked of the marks.
        EXPECT_EQ(picture->Rgb(static_cast<int>(at.x), 1920 - static_cast<int>(at.y)), colour);
    }
    const testsupport::ScreenProbe close(std::string(MAP) + "BtnClose");
    EXPECT_TRUE(close.Shown());
    EXPECT_TRUE(picture->ShowsColour(close, 0.3));
    EXPECT_EQ(picture->MissingArtPixels(), 0);
}
