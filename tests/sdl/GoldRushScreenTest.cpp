/*
 * Drives the gold rush screen in a running world and checks both its objects and the picture drawn
 * of it. The fixture's Enter sends the event that opens the screen and hands back its view, while
 * Building reaches the matching unit in the world. The test sets user data first, checks the idle
 * look, starts the battle, damages two junks and then checks the battle look. WorldShare and
 * ColourShare turn areas of the shared picture into fractions, so the checks tolerate small
 * drawing differences.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "kinds/AssetKind.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "support/ScreenPicture.h"
#include "support/ScreenProbe.h"
#include "support/WorldScreenTest.h"
#include "ui/lobby/UIPopupTable.h"
#include "ui/rush/UIGoldRushIdle.h"
#include "ui/rush/UIGoldRushStart.h"
#include "ui/rush/UIGoldRushState.h"
#include "ui/rush/UIGoldRushView.h"
#include "userdata/Asset.h"
#include "userdata/RushInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "world/CameraManager.h"
#include "world/GoldRush.h"
#include "world/GoldRushJunk.h"
#include "world/UnitManager.h"

namespace {

using State = UI::UIGoldRushView::State;

// A player's gold rush beside the running main world, with a rush manager on the owned seat, as the window draws it.
class GoldRushScreenTest : public testsupport::WorldScreenTest {
protected:
    // The event is only sent here; the ten frames let the state and its view come up before they
    // are read. Returns null when the sub state is not there, so callers assert on the result
    // before using it.
    UI::UIGoldRushView* Enter() {
        Tessary::EventStateManager::Send(EventName::World::OnMoveRush, UIPopupTable::Find("UIGoldRushState"));
        run.engine->StepFrames(10, FRAME);
        auto* state = Tessary::UIStateManager::Instance()->GetSubState<UI::UIGoldRushState>();
        return state != nullptr ? state->view.get() : nullptr;
    }
    // Looked up anew on each call; the cast gives null when the unit on the rush seat is not a
    // GoldRush.
    static GoldRush* Building() { return dynamic_cast<GoldRush*>(UnitManager::In()->rush().get()); }
    // The share of the rectangle of `size` pixels around the world point that differs from the background there.
    double WorldShare(const platform::Vector3& at, int size) const {
        // The viewport runs from 0 to 1 with y upwards, while picture rows count down from the top
        // of a 1080 by 1920 picture. A viewport y of 0.25 gives row 1920 - 480 = 1440.
        const platform::Camera* camera = CameraManager::In()->mainCam();
        const platform::Vector3 v = camera->WorldToViewportPoint(at);
        const int cx = static_cast<int>(v.x * 1080.0f);
        const int cy = 1920 - static_cast<int>(v.y * 1920.0f);
        // The background is one pixel taken three sizes above the centre, 240 rows up for a size
        // of 80. That spot has to show plain ground, or the whole share is measured against the
        // wrong colour.
        const unsigned ground = picture->Rgb(cx, cy - 3 * size);
        int differ = 0;
        int all = 0;
        // With a size of 80 this visits 80 by 80 = 6400 pixels, so a share above 0.2 needs more
        // than 1280 that differ. The comparison is exact, without the tolerance ColourShare has.
        for (int y = cy - size / 2; y < cy + size / 2; ++y) {
            for (int x = cx - size / 2; x < cx + size / 2; ++x) {
                ++all;
                differ += picture->Rgb(x, y) != ground ? 1 : 0;
            }
        }
        // A size below 2 visits no pixel, and the share is then 0 instead of a division by zero.
        return all > 0 ? static_cast<double>(differ) / all : 0.0;
    }
    // The share of the element showing the colour.
    double ColourShare(const std::string& path, const platform::Color& colour) const {
        const unsigned rgb = testsupport::ScreenPicture::Rgb(colour);
        return picture->Share(testsupport::ScreenProbe(path), [rgb](unsigned p) {
            const auto near = [](unsigned a, unsigned b, int shift) {
                // Each channel may be off by up to 4 of 255: 200 against 204 still matches, 200
                // against 205 does not. The casts to int keep the difference signed before abs.
                return std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) <= 4;
            };
            return near(p, rgb, 16) && near(p, rgb, 8) && near(p, rgb, 0);
        });
    }
};

TEST_F(GoldRushScreenTest, TheIdleScreenAndTheBattleOverTheBuildingWithItsJunkAndTheLevelsBar) {
    UserData::RushInfo& seats = *User::data()->rushInfo();
    // The manager and the card are in the user data before Enter, so the screen opens on them.
    seats.SetManager(RushType::GoldRush, 2, "Managers_1");
    User::data()->asset()->Set(AssetKind::RushCard, 1);
    UI::UIGoldRushView* view = Enter();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(Building(), nullptr);
    picture->Save("goldrush_idle.png");
    // Paths are built from the live view's own path, so the checks follow wherever the view was
    // attached.
    const std::string root = testsupport::ScreenProbe::Of(*view->gameObject()).path();
    const auto probe = [&](const std::string& part) { return testsupport::ScreenProbe(root + "/" + part); };
    EXPECT_TRUE(picture->ShowsColour(probe("Idle/Bottom/BtnStart")));
    EXPECT_TRUE(picture->ShowsGlyphs(probe("Idle/Bottom/BtnStart"),
                                     testsupport::ScreenPicture::ManifestColour(probe("Idle/Bottom/BtnStart"))));
    for (const char* part : {"Idle/Bottom/TxtRank", "Idle/Bottom/BtnExit", "Idle/Bottom/BtnInfo"}) {
        EXPECT_TRUE(probe(part).Shown()) << part;
        // The backdrop behind these parts is sampled from the picture itself, near the lower left
        // corner, rather than taken from the manifest.
        EXPECT_TRUE(picture->ShowsGlyphs(probe(part), picture->Rgb(40, 1850), 0.02)) << part;
    }
    EXPECT_TRUE(picture->TextFits(probe("Idle/Bottom/TxtRank")));
    EXPECT_GT(WorldShare(Building()->Model()->junk()->position(), 80), 0.2) << "the junk stands in the middle";
    EXPECT_EQ(picture->MissingArtPixels(), 0);

    // Through the countdown, then the first junk broken and the second one hit down to a third.
    dynamic_cast<UI::UIGoldRushIdle*>(view->slots.at(State::Idle).get())->OnClickStartBtn();
    run.engine->StepFrames(4 * 60 + 10, FRAME);
    // Everything below reads the Start slot and hits junk, so the test stops here if 250 frames
    // did not bring the battle up.
    ASSERT_EQ(view->state, State::Start);
    GoldRush* rush = Building();
    for (int hit = 0; hit < 2; ++hit) {
        // Read again on each pass, because the first hit breaks its junk and the second must land
        // on the one that follows.
        GoldRushJunk* junk = rush->Model()->junk();
        ASSERT_NE(junk, nullptr);
        // The first hit takes all the HP that is left, the second two thirds of it: with 90 HP it
        // deals 60 and leaves 30.
        const Tessary::BigNum damage =
            hit == 0 ? junk->Model().curHp() : junk->Model().curHp() * Tessary::BigNum(2) / Tessary::BigNum(3);
        junk->OnDamaged(rush, damage, junk->position(), DamageType::Click, 0.0f);
    }
    // These frames let the hits show on the bar and in the world before the picture is judged.
    run.engine->StepFrames(90, FRAME);
    picture->Save("goldrush_battle.png");

    auto* battle = dynamic_cast<UI::UIGoldRushStart*>(view->slots.at(State::Start).get());
    ASSERT_NE(battle, nullptr);
    EXPECT_FALSE(probe("Idle/Bottom/BtnExit").Shown());
    for (const char* part : {"Start/Top/TxtLv", "Start/Top/GoldHammer/TxtGoldHammer", "Start/Top/HpBar/Inner/TxtJunkHPBar"}) {
        EXPECT_TRUE(probe(part).Shown()) << part;
        EXPECT_TRUE(picture->TextFits(probe(part))) << part;
    }
    // Level 2 runs down in the second colour over the third.
    EXPECT_GT(ColourShare(root + "/Start/Top/HpBar/Inner/Front/Fill", battle->HpColor[1]), 0.5);
    // The limit is lower than for the fill, as the front colour is drawn over part of this layer.
    EXPECT_GT(ColourShare(root + "/Start/Top/HpBar/Inner/Back", battle->HpColor[2]), 0.4);
    EXPECT_GT(WorldShare(rush->Model()->junk()->position(), 80), 0.2) << "the next junk stands";
    EXPECT_EQ(picture->MissingArtPixels(), 0);
}

}  // namespace
