/*
 * Drives the world map popup through the UI state manager and checks what it shows for a world
 * that stands still, a walk to the next world, a hand-over to the next chapter and an unknown show
 * type. Open sends the event with its parameter and returns the live view; the static helpers turn
 * its points, lines and walking figure into plain values to compare. Checks placed before the
 * first Step or RunUntil see the opening picture, later ones the result of the animation. Ear
 * supplies the counts and times of the events raised on the way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgressionRun.h"
#include "Tessary/Event/EventName.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/RectTransform.h"
#include "ui/UISpineRenderer.h"
#include "ui/progression/UIPopWorldMapRenewalState.h"
#include "ui/progression/UIWorldMapChapter.h"
#include "ui/progression/UIWorldMapChapterHandler.h"
#include "ui/progression/UIWorldMapLine.h"
#include "ui/progression/UIWorldMapManager.h"
#include "ui/progression/UIWorldMapPoint.h"
#include "kinds/WorldType.h"
#include "tables/Chapter.h"
#include "ui/text/UIText.h"

using namespace progressiontest;

namespace {

using ShowType = UIPopWorldMapRenewalParam::ShowType;
using PointState = UIWorldMapPoint::State;
// Ends in a slash so that a child's path can be appended directly, as in the prefix followed by
// "BtnClose".
constexpr const char* RENEWAL_POPUP = "UIRootLobby/Popup/UIPopWorldMapRenewal(Clone)/";

class UIPopWorldMapRenewalTest : public ProgressionRun {
protected:
    // Returns null when the popup is not standing after the event, so callers assert on the result
    // before they touch the view.
    UIPopWorldMapRenewalView* Open(ShowType type, const std::string& worldKey) {
        Tessary::UIStateManager::Send(EventName::UI::OpenUIPopWorldMapRenewal,
                                      UIPopWorldMapRenewalParam::Create(type, worldKey));
        auto* state = Popup<UIPopWorldMapRenewalState>();
        return state != nullptr ? state->View() : nullptr;
    }
    // Takes the chapter number counted from 1: Chapter(view, 2) reads chapters[1]. A number of 0
    // wraps to the largest size_t, and at() then throws instead of reading out of bounds.
    static UIWorldMapChapter* Chapter(UIPopWorldMapRenewalView* view, size_t no) {
        return view->chapterHandler->chapters.at(no - 1).get();
    }
    static std::vector<PointState> Points(const UIWorldMapChapter* chapter) {
        std::vector<PointState> out;
        for (const auto& p : chapter->points) out.push_back(p->shown());
        return out;
    }
    // Line i joins points i and i + 1, so seven points give six fills. A fill is 0 before the road
    // is walked and 1 afterwards.
    static std::vector<float> Fills(const UIWorldMapChapter* chapter) {
        std::vector<float> out;
        for (const auto& l : chapter->lines) out.push_back(l->fill());
        return out;
    }
    static float ManScaleX(const UIPopWorldMapRenewalView* view) {
        return view->man->render->GetSkeletonGraphic()->scaleX();
    }
    // Read as an anchored position because the tests compare it with the anchored position of a
    // point's rect.
    static platform::Vector2 ManAt(const UIPopWorldMapRenewalView* view) {
        return static_cast<platform::RectTransform*>(view->man->transform())->anchoredPosition();
    }
};

}  // namespace

TEST_F(UIPopWorldMapRenewalTest, TheFirstWorldStandsCurrentAndTheMapClosesOnlyByItsControl) {
    UIPopWorldMapRenewalView* view = Open(ShowType::Current, "World_1_1");
    ASSERT_NE(view, nullptr);
    const UIWorldMapChapter* chapter = Chapter(view, 1);
    EXPECT_EQ(view->chapterHandler->curChapter.get(), chapter);
    EXPECT_TRUE(chapter->gameObject()->activeSelf());
    EXPECT_FALSE(Chapter(view, 2)->gameObject()->activeSelf());
    // Only the first of the seven worlds is reached, so every point but index 0 is Dirty and all
    // six roads are empty.
    std::vector<PointState> expected(7, PointState::Dirty);
    expected[0] = PointState::Current;
    EXPECT_EQ(Points(chapter), expected);
    EXPECT_EQ(Fills(chapter), std::vector<float>(6, 0.0f));
    EXPECT_EQ(view->txtChapterName->text(), "Scrap Town");
    EXPECT_EQ(Probe(std::string(RENEWAL_POPUP) + "Chapters/Chapter_1/Drawer/Points/Point_0").Text(), "Junkyard");

    // Nothing plays; the close control comes in with "AppearClose".
    const testsupport::ScreenProbe close(std::string(RENEWAL_POPUP) + "BtnClose");
    EXPECT_FALSE(close.Shown());
    Step(2.0);
    EXPECT_TRUE(close.Shown());
    EXPECT_EQ(Ear::Count(EventName::WorldMap::OnManAppear), 0);
    EXPECT_FALSE(view->man->gameObject()->activeSelf());

    // The back key does nothing while it stands.
    EXPECT_TRUE(Tessary::UIStateManager::Instance()->GetCurState()->IsGloablLockBackKey);
    Tessary::UIStateManager::Send(EventName::OnClickBackKey);
    Step(0.1);
    // An ASSERT, since the tap that follows needs the popup to be still open.
    ASSERT_NE(Popup<UIPopWorldMapRenewalState>(), nullptr);
    close.Tap(*run.engine);
    EXPECT_EQ(Popup<UIPopWorldMapRenewalState>(), nullptr);
    // The back key lock ends with the popup: the state that is current after closing reads
    // unlocked.
    EXPECT_FALSE(Tessary::UIStateManager::Instance()->GetCurState()->IsGloablLockBackKey);
}

TEST_F(UIPopWorldMapRenewalTest, TheManWalksFromTheWorldLeftToTheNextAndTheRoadFills) {
    UIPopWorldMapRenewalView* view = Open(ShowType::NextWorld, "World_1_3");
    ASSERT_NE(view, nullptr);
    const UIWorldMapChapter* chapter = Chapter(view, 1);
    // Before the walk: the world left is current, the one before it passed.
    EXPECT_EQ(Points(chapter)[0], PointState::Clean);
    EXPECT_EQ(Points(chapter)[1], PointState::Current);
    EXPECT_EQ(Points(chapter)[2], PointState::Dirty);
    EXPECT_EQ(Fills(chapter)[0], 1.0f);
    EXPECT_EQ(Fills(chapter)[1], 0.0f);

    ASSERT_TRUE(run.RunUntil([] { return Ear::Count(EventName::WorldMap::OnManMoveToNextPointComplete) > 0; }));
    Step(1.0);
    // Opening takes a second; the walk's steps keep their authored timings from there.
    const float play = Ear::At(EventName::WorldMap::OnManAppear) - 2.5f;
    // Here play is 2.5 s before the man appears, so the walk starts 0.75 s after his appearance
    // (3.25 - 2.5) and lasts 2.5 s (5.75 - 3.25). His disappearance is due at the same moment as
    // the walk's completion.
    EXPECT_NEAR(Ear::At(EventName::WorldMap::OnManMoveToNextPoint) - play, 3.25f, 0.05f);
    EXPECT_NEAR(Ear::At(EventName::WorldMap::OnManMoveToNextPointComplete) - play, 5.75f, 0.05f);
    EXPECT_NEAR(Ear::At(EventName::WorldMap::OnManDisappear) - play, 5.75f, 0.05f);
    // After the walk the points report the transitions they played, CurrentToClean and
    // DirtyToCurrent, and not the plain Clean and Current; a comparison with the plain states
    // would fail here.
    EXPECT_EQ(Points(chapter)[1], PointState::CurrentToClean);
    EXPECT_EQ(Points(chapter)[2], PointState::DirtyToCurrent);
    EXPECT_FLOAT_EQ(Fills(chapter)[1], 1.0f);
    // Walked right: mirrored, and standing on the world reached.
    EXPECT_FLOAT_EQ(ManScaleX(view), -1.0f);
    const platform::Vector2 reached = chapter->points[2]->rect()->anchoredPosition();
    EXPECT_NEAR(ManAt(view).x, reached.x, 0.5f);
    EXPECT_NEAR(ManAt(view).y, reached.y, 0.5f);
    EXPECT_TRUE(run.RunUntil([] { return Probe(std::string(RENEWAL_POPUP) + "BtnClose").Shown(); }, 1.0));
}

TEST_F(UIPopWorldMapRenewalTest, TheManIsMirroredWalkingRightOrStraightUpAndNotWalkingLeft) {
    UIPopWorldMapRenewalView* view = Open(ShowType::Current, "World_1_1");
    ASSERT_NE(view, nullptr);
    // Two loose transforms take the place of map points, and OnManWalkStart is called directly, so
    // nothing but their relative position differs between the cases.
    auto* from = static_cast<platform::RectTransform*>(platform::GameObject::CreateWith<platform::RectTransform>("A")->transform());
    auto* to = static_cast<platform::RectTransform*>(platform::GameObject::CreateWith<platform::RectTransform>("B")->transform());
    struct Case {
        platform::Vector2 to;
        float scaleX;
    };
    // An x difference of zero counts as walking right: (0, 100) gives -1 just like (100, 0). The
    // left case comes last, when the scale already stands at -1, so it also proves that the
    // mirroring is undone and not merely left out.
    for (const Case& c : {Case{{100.0f, 0.0f}, -1.0f}, Case{{0.0f, 100.0f}, -1.0f}, Case{{-100.0f, 0.0f}, 1.0f}}) {
        from->anchoredPosition({0.0f, 0.0f});
        to->anchoredPosition(c.to);
        view->OnManWalkStart(from, to, 1.0f);
        EXPECT_FLOAT_EQ(ManScaleX(view), c.scaleX) << c.to.x << "," << c.to.y;
    }
}

TEST_F(UIPopWorldMapRenewalTest, TheHandOverShowsTheLastChapterFirstThenTheNewChaptersFirstWorld) {
    // The key belongs to the second chapter, yet the map opens on the first, with its name and its
    // graphic, and swaps later.
    UIPopWorldMapRenewalView* view = Open(ShowType::NextChapter, "World_2_1");
    ASSERT_NE(view, nullptr);
    const UIWorldMapChapter* previous = Chapter(view, 1);
    const UIWorldMapChapter* current = Chapter(view, 2);
    EXPECT_TRUE(previous->gameObject()->activeSelf());
    EXPECT_FALSE(current->gameObject()->activeSelf());
    EXPECT_EQ(view->txtChapterName->text(), "Scrap Town");
    EXPECT_EQ(Points(previous), std::vector<PointState>(7, PointState::Clean));
    Step(1.1);
    // All seven points of the old chapter start out Clean; a little over a second later the last
    // one is Current, the place the man leaves from.
    EXPECT_EQ(Points(previous).back(), PointState::Current);

    // The man appears once in each chapter, so the second appearance shows that the new chapter is
    // being played. The limit of 20 s is passed explicitly to cover both parts.
    ASSERT_TRUE(run.RunUntil([] { return Ear::Count(EventName::WorldMap::OnManAppear) == 2; }, 20.0));
    Step(1.0);
    EXPECT_FALSE(previous->gameObject()->activeSelf());
    EXPECT_TRUE(current->gameObject()->activeSelf());
    EXPECT_EQ(view->txtChapterName->text(), "Rust Valley");
    EXPECT_EQ(Points(current)[0], PointState::DirtyToCurrent);
    EXPECT_EQ(Points(previous).back(), PointState::CurrentToClean);
    const platform::Vector2 reached = current->points[0]->rect()->anchoredPosition();
    EXPECT_NEAR(ManAt(view).x, reached.x, 0.5f);
    EXPECT_TRUE(run.RunUntil([] { return Probe(std::string(RENEWAL_POPUP) + "BtnClose").Shown(); }, 1.0));
}

// The value 7 matches none of the show types. The map answers with a warning that carries the
// number, closes itself and leaves the back key unlocked.
TEST_F(UIPopWorldMapRenewalTest, AShowTypeOutsideTheThreeIsLoggedAndClosesTheMap) {
    (void)Open(static_cast<ShowType>(7), "World_1_1");
    Step(0.1);
    EXPECT_EQ(Popup<UIPopWorldMapRenewalState>(), nullptr);
    EXPECT_TRUE(run.log->Contains(platform::LogLevel::Warning, "cannot show type 7"));
    EXPECT_FALSE(Tessary::UIStateManager::Instance()->GetCurState()->IsGloablLockBackKey);
}

TEST_F(UIPopWorldMapRenewalTest, EveryMainChapterHasAGraphicWithAPointPerWorldAndALineFewer) {
    UIPopWorldMapRenewalView* view = Open(ShowType::Current, "World_1_1");
    ASSERT_NE(view, nullptr);
    const std::vector<std::string>& keys = Tables::Chapter::GetChapters(WorldType::Main);
    // Graphics and table keys are paired by index, so the sizes must agree before the loop may use
    // i for both.
    ASSERT_EQ(view->chapterHandler->chapters.size(), keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(keys[i]);
        const UIWorldMapChapter* chapter = view->chapterHandler->chapters[i].get();
        const size_t worlds = Tables::Chapter::GetWorlds(keys[i]).size();
        EXPECT_EQ(chapter->points.size(), worlds);
        // A chapter of 7 worlds needs 6 lines. The subtraction is unsigned, so a chapter without
        // worlds would wrap to a huge count and fail the check.
        EXPECT_EQ(chapter->lines.size(), worlds - 1);
    }
    // A graphic keyed with a chapter of another size says so and stays unkeyed.
    UIWorldMapChapter* first = view->chapterHandler->chapters[0].get();
    // The map was just opened on this chapter, so the index is set to -1 by hand; finding -1 again
    // afterwards shows that the refused OnEnter did not write it.
    first->curPointIdx = -1;
    first->OnEnter("Chapter_2", "World_2_1");
    // The message gives the table's count first and the graphic's second: Chapter_2 has 9 worlds,
    // while this graphic has 7 points.
    EXPECT_TRUE(run.log->Contains(platform::LogLevel::Warning, "월드 개수가 테이블(9)과 월드맵연출(7)에서 다릅니다"));
    EXPECT_EQ(first->curPointIdx, -1);
}
