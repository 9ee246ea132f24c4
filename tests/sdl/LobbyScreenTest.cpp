/*
 * Checks a new player's lobby as drawn: the counters in the top bar, the junk HP bar's place among
 * the floor panels, and the navigation menu with its locks. The fixture lets the lobby settle
 * before each test, so the tests change nothing and only read the result. Elements with unique
 * names are probed by path through Counter and Tab. Where pooled copies share a name, objects are
 * found by type and their rectangles compared directly.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteManifest.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "support/ScreenPicture.h"
#include "support/ScreenProbe.h"
#include "support/WorldScreenTest.h"
#include "ui/hud/HUDFactoryInfo.h"
#include "ui/hud/HUDJunkHpBar.h"

namespace {

constexpr const char* BAR = "UIRootLobby/Canvas/UILobbyTopView/Bar/";

// Without a part the path is the counter itself; Counter("TopGem", "Icon") ends in
// "Bar/TopGem/Icon".
testsupport::ScreenProbe Counter(const std::string& name, const std::string& part = {}) {
    return testsupport::ScreenProbe(BAR + name + (part.empty() ? "" : "/" + part));
}

// A new player's lobby as the window draws it.
class LobbyScreenTest : public testsupport::WorldScreenTest {
protected:
    // A fatal assertion in the base SetUp only returns from that function, so the failure has to
    // be asked for here. Without the check the frames would be stepped on a world that may not
    // have come up.
    void SetUp() override {
        WorldScreenTest::SetUp();
        if (HasFatalFailure()) return;
        run.engine->StepFrames(60, FRAME);
    }
};

TEST_F(LobbyScreenTest, TheTopBarShowsTheFourMainCountersWithTheirValuesAndNoOther) {
    picture->Save("lobby-top-bar.png");
    // One counter's frame colour serves as the background for all four, which relies on them
    // sharing the same look.
    const unsigned frame = testsupport::ScreenPicture::ManifestColour(Counter("TopGem"));
    ASSERT_NE(frame, 0u);
    for (const char* name : {"TopUserLv", "TopHammer", "TopMoney", "TopGem"}) {
        // Names the counter in each failure message inside the loop, as the checks read the same
        // for all four.
        SCOPED_TRACE(name);
        EXPECT_TRUE(Counter(name).Shown());
        EXPECT_TRUE(picture->ShowsColour(Counter(name), 0.3)) << "its frame";
        EXPECT_FALSE(Counter(name).Text().empty());
        EXPECT_TRUE(picture->ShowsGlyphs(Counter(name, "Value"), frame)) << "its value, written";
        EXPECT_TRUE(picture->ShowsGlyphs(Counter(name, "Icon"), frame)) << "its icon";
    }
    EXPECT_TRUE(picture->ShowsColour(Counter("TopUserLv", "Icon"), 0.3)) << "the level badge";
    // These counters belong to other screens, and any of them showing in a new player's lobby
    // fails the test.
    for (const char* name : {"TopPickAxe", "TopPachinkoBall", "TopGold", "TopCube", "TopStar", "TopDrill",
                             "TopDiamond", "TopLabPoint", "TopPetCoin", "TopGoldNut", "TopRushCard"}) {
        EXPECT_FALSE(Counter(name).Shown()) << name;
    }
    EXPECT_EQ(picture->MissingArtPixels(), 0);
}

// An element's rectangle on the screen, bottom-left and top-right; pooled copies share names, so no path finds
// the one meant.
std::array<platform::Vector2, 2> Corners(const platform::Transform* t) {
    // A null pointer passes through the cast as null, so a missing element and one without a
    // RectTransform both give a rectangle of zeros.
    const auto* rt = dynamic_cast<const platform::RectTransform*>(t);
    if (rt == nullptr) return {};
    // World corners run clockwise from the bottom left, so indices 0 and 2 are the opposite
    // corners that span the rectangle.
    const std::array<platform::Vector3, 4> c = rt->GetWorldCorners();
    return {platform::Vector2{c[0].x, c[0].y}, platform::Vector2{c[2].x, c[2].y}};
}

// The comparisons are strict, so touching edges do not count: x ranges 0 to 10 and 10 to 20 fail
// at 10 < 10 and do not overlap.
bool Overlap(const std::array<platform::Vector2, 2>& a, const std::array<platform::Vector2, 2>& b) {
    return a[0].x < b[1].x && b[0].x < a[1].x && a[0].y < b[1].y && b[0].y < a[1].y;
}

// The dismantle floor's junk HP bar reads in the open, clear of every floor's info panel.
TEST_F(LobbyScreenTest, TheJunkHpBarIsClearOfTheInfoPanels) {
    picture->Save("lobby-junk-bar.png");
    const auto* bar = platform::Object::FindObjectOfType<UI::HUDJunkHpBar>();
    ASSERT_NE(bar, nullptr);
    const platform::Transform* frame = bar->transform()->Find("Frame");
    // Corners would turn a missing frame into zeros and the overlap checks would then mean little,
    // so its presence is asserted first.
    ASSERT_NE(frame, nullptr);
    const testsupport::ScreenProbe text = testsupport::ScreenProbe::Of(*bar->transform()->Find("TxtValue")->gameObject());
    ASSERT_TRUE(text.Shown());
    // The value is written over the bar's fill, so the fill's own colour is the background its
    // glyphs are told from.
    const platform::Image* fill = bar->front->fillRect()->gameObject()->GetComponent<platform::Image>();
    ASSERT_NE(fill, nullptr);
    EXPECT_TRUE(picture->ShowsGlyphs(text, testsupport::ScreenPicture::Rgb(fill->color()))) << "its value, written";
    int panels = 0;
    for (const UI::HUDFactoryInfo* info : platform::Object::FindObjectsOfType<UI::HUDFactoryInfo>()) {
        const platform::Transform* panel = info->transform()->Find("Panel");
        // Panels that are missing or switched off are not on the screen and cannot cover the bar.
        if (panel == nullptr || !panel->gameObject()->activeInHierarchy()) continue;
        ++panels;
        EXPECT_FALSE(Overlap(Corners(frame), Corners(panel)));
    }
    // Without this count the test would pass with no panel checked at all.
    EXPECT_GT(panels, 0);
}

}  // namespace

namespace {

// Tabs are numbered from 0, so the factory in the middle is Tab2. Unnamed namespaces of one file
// are the same namespace, which is why the fixture above can be used here.
testsupport::ScreenProbe Tab(int index, const std::string& part = {}) {
    return testsupport::ScreenProbe("UIRootLobby/Canvas/UINavigationView/Bar/Tabs/Tab" + std::to_string(index) +
                                    (part.empty() ? "" : "/" + part));
}

TEST_F(LobbyScreenTest, ANewPlayersFactoryTabShowsTheMenuWithOnlyItsOwnLabelAndNoShortcut) {
    picture->Save("lobby-factory-tab.png");
    const testsupport::ScreenProbe bar("UIRootLobby/Canvas/UINavigationView/Bar/Background");
    EXPECT_TRUE(bar.Shown());
    EXPECT_TRUE(picture->ShowsColour(bar, 0.3)) << "the menu's backdrop";
    EXPECT_TRUE(picture->ShowsColour(testsupport::ScreenProbe("UIRootLobby/Canvas/UINavigationView/Bar/Tabs/Foreground"),
                                     0.3))
        << "the chosen tab's highlight";
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Tab(i, "Icon").Shown());
        const auto corners = Tab(i, "Name").Corners();
        // A label can be active and yet squeezed to no width, so it counts as shown only when it
        // is wider than one pixel.
        const bool labelShown = Tab(i, "Name").Shown() && corners[1].x - corners[0].x > 1.0f;
        // Compares two truths: tab 2 has to show its label and each other tab has to hide it.
        EXPECT_EQ(labelShown, i == 2) << "only the factory's label";
    }
    EXPECT_TRUE(picture->ShowsGlyphs(Tab(2, "Name"), testsupport::ScreenPicture::ManifestColour(
                                                          testsupport::ScreenProbe(
                                                              "UIRootLobby/Canvas/UINavigationView/Bar/Tabs/Foreground"))));
    // A new player has only the factory open: the shop, managers, town and event wear their lock.
    for (int i : {0, 1, 3, 4}) EXPECT_TRUE(Tab(i, "Lock").Shown()) << i;
    EXPECT_FALSE(Tab(2, "Lock").Shown());
    // The shortcuts belong to the factory tab's own view, number 2. Their Body is probed, the part
    // that would be seen.
    const std::string quicks = "UIRootLobby/Canvas/TabViews/TabView2/Quicks/";
    for (const char* name : {"GoldRush", "GoldRushPass", "LevelPass", "PackageDiscount", "LvUpSwitch", "Truck", "Cheat"})
        EXPECT_FALSE(testsupport::ScreenProbe(quicks + name + "/Body").Shown()) << name;
    for (int i : {0, 1, 3, 4})
        EXPECT_FALSE(testsupport::ScreenProbe("UIRootLobby/Canvas/TabViews/TabView" + std::to_string(i) + "/Backdrop")
                         .Shown())
            << "another tab's screen";
    EXPECT_EQ(picture->MissingArtPixels(), 0);
}

}  // namespace
