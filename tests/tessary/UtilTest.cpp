/*
 * Exercises the static helpers of Util, from object paths and child search through text, bits and
 * picks by distance to delayed calls, render queues, geometry and spawn points. Make places named
 * objects in the scene of the test's engine, and the helpers are then called on them. Delayed
 * calls advance when a test steps frames or lets Seconds pass, so the counters are checked between
 * steps. Some helpers keep state between calls, such as the shared string builder, the time scale
 * offset and the installed raycaster, so the order of statements matters in the tests that use
 * them.
 */
#include <gtest/gtest.h>

#include <any>
#include <limits>
#include <string>
#include <typeinfo>
#include <vector>

#include "Tessary/Singleton/SingletonRegistry.h"
#include "Tessary/Util/Util.h"
#include "platform/engine/Time.h"
#include "platform/engine/Timing.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "support/FreshEngineTest.h"

using platform::GameObject;
using platform::Transform;
using platform::Vector3;
using Tessary::Util;

namespace {

class UtilTest : public testsupport::FreshEngineTest {
protected:
    // Without a parent the object becomes a root, which is where a path with a leading slash
    // starts.
    static GameObject* Make(const char* name, GameObject* parent = nullptr) {
        return GameObject::Create(name, parent ? parent->transform() : nullptr);
    }
};

}  // namespace

TEST_F(UtilTest, PathsOfObjectsAndBack) {
    GameObject* root = Make("Root");
    GameObject* b = Make("B", root);
    GameObject* c = Make("C", b);
    EXPECT_EQ(Util::GetPathFromGameObject(root), "/Root");
    EXPECT_EQ(Util::GetPathFromGameObject(c), "/Root/B/C");
    EXPECT_EQ(Util::GetPathFromGameObject(nullptr), "");
    EXPECT_EQ(Util::GetGameObjectFromPath("/Root/B/C"), c);
    // Without a leading slash a bare name is found at depth; with one, the first part must name a
    // root.
    EXPECT_EQ(Util::GetGameObjectFromPath("C"), c);
    EXPECT_EQ(Util::GetGameObjectFromPath("/B"), nullptr);  // not a root
    // C itself stays active, but an inactive parent is enough to hide it from the path lookup.
    b->SetActive(false);
    EXPECT_EQ(Util::GetGameObjectFromPath("/Root/B/C"), nullptr);

    // True when the second transform is the first one itself or an ancestor of it, so swapping the
    // arguments turns the answer around. A null gives false.
    EXPECT_TRUE(Util::IsDirectLine(c->transform(), root->transform()));
    EXPECT_TRUE(Util::IsDirectLine(c->transform(), c->transform()));
    EXPECT_FALSE(Util::IsDirectLine(root->transform(), c->transform()));
    EXPECT_FALSE(Util::IsDirectLine(nullptr, root->transform()));
}

TEST_F(UtilTest, FindChildSearchesEachSubtreeBeforeTheNextSibling) {
    // Children [X, T] where X holds a deeper T: the deeper one is found first.
    GameObject* parent = Make("P");
    // Sibling order follows creation order, so X has to be made before the direct T for the deeper
    // one to be met first.
    GameObject* x = Make("X", parent);
    GameObject* deep = Make("T", Make("Y", x));
    Make("T", parent);
    EXPECT_EQ(Util::FindChild(parent->transform(), "T"), deep->transform());
    // Children [T, X]: the direct child.
    GameObject* other = Make("Q");
    GameObject* direct = Make("T", other);
    Make("T", Make("X", other));
    EXPECT_EQ(Util::FindChild(other->transform(), "T"), direct->transform());
    // The transform itself is not tested.
    EXPECT_EQ(Util::FindChild(direct->transform(), "T"), nullptr);
}

TEST_F(UtilTest, TextsRangesAndBits) {
    // The last two digits are looked at before the last one: 11, 12, 13, 111 and 112 take "th"
    // although they end in 1, 2 or 3, while 21, 22 and 103 follow their last digit. Zero and -1
    // fall to "th".
    const std::pair<int, const char*> ordinals[] = {{1, "st"},  {2, "nd"},  {3, "rd"},   {4, "th"},   {11, "th"},
                                                    {12, "th"}, {13, "th"}, {21, "st"},  {111, "th"}, {112, "th"},
                                                    {-1, "th"}, {22, "nd"}, {103, "rd"}, {0, "th"}};
    for (const auto& [n, suffix] : ordinals) EXPECT_EQ(Util::OrdinalSuffixOf(n), suffix) << n;
    // The fraction .891 is shown with two decimals, while a plain zero gets no decimal point.
    EXPECT_EQ(Util::GetCommaThreeDigits(1234567.891), "1,234,567.89");
    EXPECT_EQ(Util::GetCommaThreeDigits(0), "0");
    EXPECT_EQ(Util::GetString({"a", "b", "c"}), "abc");
    // The builder is shared, and asking for it empties it. Text appended here is gone at the next
    // call, so a caller must take its result before anyone asks again.
    Util::GetStringBuilder() += "left over";
    EXPECT_EQ(Util::GetStringBuilder(), "");

    const std::vector<int> three{1, 2, 3};
    const std::vector<int>* missing = nullptr;
    EXPECT_TRUE(Util::OutOfRange(3, &three));
    EXPECT_TRUE(Util::OutOfRange(-1, &three));
    EXPECT_FALSE(Util::OutOfRange(2, &three));
    // A null list counts as out of range even for index 0, so the caller needs no null test of its
    // own.
    EXPECT_TRUE(Util::OutOfRange(0, missing));
    EXPECT_FALSE(Util::OutOfRange(1, 1, &three));  // index 1 * 1 + 1 = 2
    EXPECT_TRUE(Util::OutOfRange(1, 2, &three));   // index 4
    // Both bounds belong to the range.
    EXPECT_TRUE(Util::IsInner(5, 5, 5));
    // Zero by zero gives 0 where plain float division would give NaN; a non-zero numerator still
    // gives infinity.
    EXPECT_FLOAT_EQ(Util::DivideByZero(0, 0), 0.0f);
    EXPECT_EQ(Util::DivideByZero(1, 0), std::numeric_limits<float>::infinity());

    // Two numbers share one packed value. The sign of the left one must survive without disturbing
    // the right one, hence the -2 beside the 7.
    EXPECT_EQ(Util::GetLParam(Util::GetParam(-2, 7)), -2);
    EXPECT_EQ(Util::GetRParam(Util::GetParam(-2, 7)), 7);
    EXPECT_EQ(Util::GetRParam(Util::SetRParam(Util::SetLParam(0, 3), 9)), 9);
    EXPECT_TRUE(Util::HasLayer(1 << 5, 37));
    EXPECT_TRUE(Util::HasBit(std::any(6), std::any(2)));
    // std::any_cast wants the exact stored type, so a long next to an int throws instead of being
    // converted.
    EXPECT_THROW(Util::HasBit(std::any(6L), std::any(2)), std::bad_any_cast);
    // In binary 6 is 110 and 3 is 011. They share the bit worth 2, but 6 lacks the bit worth 1,
    // and the exact test needs both.
    EXPECT_FALSE(Util::HasBitExact(6, 3));
    // Clearing the bit worth 2 from 111 leaves 101, which is 5.
    EXPECT_EQ(Util::SubBit(7, 2), 5);
}

TEST_F(UtilTest, NearestAndFarthestTakeTheFirstOfEqualsAndNeverZeroForFar) {
    const std::vector<float> far = {2, 5, 5};
    // Addresses are compared rather than values, since that is what tells the two equal fives
    // apart.
    const float* pickedFar =
        Util::GetFar(std::vector<const float*>{&far[0], &far[1], &far[2]}, [](const float* d) { return *d; });
    EXPECT_EQ(pickedFar, &far[1]);
    const std::vector<float> zeros = {0, 0};
    // A distance has to exceed 0 to be picked as the farthest, so a list of zeros gives null and
    // not its first element. Callers must expect that even for a list that is not empty.
    EXPECT_EQ(Util::GetFar(std::vector<const float*>{&zeros[0], &zeros[1]}, [](const float* d) { return *d; }),
              nullptr);
    const std::vector<float> near = {3, 1, 1};
    EXPECT_EQ(Util::GetNear(std::vector<const float*>{&near[0], &near[1], &near[2]}, [](const float* d) { return *d; }),
              &near[1]);
    // Distances that never beat the largest float give nothing.
    EXPECT_EQ(Util::GetNear(std::vector<const float*>{&near[0]},
                            [](const float*) { return std::numeric_limits<float>::max(); }),
              nullptr);

    Transform* hero = Make("Hero")->transform();
    auto* a = Make("A")->transform();
    auto* b = Make("B")->transform();
    a->position(Vector3(3, 0, 0));
    b->position(Vector3(1, 5, 0));
    const std::vector<Transform*> both{a, b};
    // The hero stands at the origin, so A is 3 away and B about 5.1, the root of 26. Along x alone
    // B is nearer, 1 against 3, and along y alone it is farther, 5 against 0.
    EXPECT_EQ(Util::GetNear(hero, both), a);
    EXPECT_EQ(Util::GetFar(hero, both), b);
    EXPECT_EQ(Util::GetNearX(hero, both), b);
    EXPECT_EQ(Util::GetFarY(hero, both), b);
}

TEST_F(UtilTest, DelayedCallsOnTheScheduler) {
    int calls = 0;
    Util::WaitFrame([&] { ++calls; }, 0, platform::Segment::Update);
    EXPECT_EQ(calls, 1);  // no frames to wait: at once
    Util::WaitFrame([&] { ++calls; }, 2, platform::Segment::Update);
    engine->StepFrame();
    EXPECT_EQ(calls, 1);
    engine->StepFrame();
    EXPECT_EQ(calls, 2);

    // WaitSecond counts game time on the update segment; a tag stops it.
    auto pending = Util::WaitSecond([&] { calls += 10; }, 1.0f, platform::Segment::Update, "popup");
    // At time scale 0 the two seconds of stepping add nothing to the wait. The full second is
    // still due once the scale is back at 1.
    platform::Time::timeScale(0.0f);
    Seconds(2);
    EXPECT_EQ(calls, 2);
    platform::Time::timeScale(1.0f);
    Seconds(1);
    EXPECT_EQ(calls, 12);
    Util::WaitSecond([&] { calls += 100; }, 0.5f, platform::Segment::Update, "popup");
    // The tag reaches the call that is still waiting, so the second that follows leaves the
    // counter at 12.
    platform::Timing::KillCoroutines("popup");
    Seconds(1);
    EXPECT_EQ(calls, 12);

    // WaitFunc tests its condition at once, then once a frame.
    bool ready = true;
    int tested = 0;
    // The comma expression counts the test and then yields ready. This first wait is tested once
    // and acts at once; the one below is tested at once and after each of two frames, which makes
    // four tests in total.
    Util::WaitFunc([&] { return ++tested, ready; }, [&] { ++calls; }, platform::Segment::Update);
    EXPECT_EQ(calls, 13);
    ready = false;
    Util::WaitFunc([&] { return ++tested, ready; }, [&] { ++calls; }, platform::Segment::Update);
    engine->StepFrame();
    ready = true;
    engine->StepFrame();
    EXPECT_EQ(calls, 14);
    EXPECT_EQ(tested, 4);
}

TEST_F(UtilTest, TimeScaleOffsetStartsAtZeroAndIsResetWithTheSingletons) {
    Util::timeScale(0.5f);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.5f);
    // The offset is added to the requested scale: 0.5 plus 1 reads as 1.5, where the same request
    // gave 0.5 while the offset was 0.
    Util::AddTimeScale() = 1.0f;
    Util::timeScale(0.5f);
    EXPECT_FLOAT_EQ(Util::timeScale(), 1.5f);
    Tessary::SingletonRegistry::ResetAll();
    EXPECT_FLOAT_EQ(Util::AddTimeScale(), 0.0f);
    // Puts the engine's own time scale back to normal after the changes above.
    platform::Time::timeScale(1.0f);
}

TEST_F(UtilTest, TreesCopiesAndPlacement) {
    GameObject* root = Make("Root");
    GameObject* child = Make("Child", root);
    child->SetActive(false);
    // The child is inactive at this point, and the layer must reach it all the same.
    Util::SetLayer(root, 5);
    EXPECT_EQ(child->layer(), 5);
    Util::SetActiveRecursively(root, true);
    EXPECT_TRUE(child->activeSelf());
    // Acts on the parent of the object passed in, so Root is switched off.
    Util::SetParentActive(child, false);
    EXPECT_FALSE(root->activeSelf());
    Util::SetActive(root, true);

    GameObject* coin = Util::Clone(static_cast<const GameObject*>(child));
    EXPECT_EQ(coin->name(), "Child(Clone)");
    GameObject* holder = Make("Holder");
    holder->transform()->localScale(Vector3(2, 2, 2));
    coin->transform()->localScale(Vector3(3, 3, 3));
    // Strips the "(Clone)" suffix, moves the copy under the holder and sets its local scale to
    // one. The copy's own scale of 3 is lost, and in the world it takes on the holder's 2.
    Util::SetInstancingObject(coin, holder->transform());
    EXPECT_EQ(coin->name(), "Child");
    EXPECT_EQ(coin->transform()->parent(), holder->transform());
    EXPECT_EQ(coin->transform()->localScale(), Vector3::one());

    struct Record {
        int a = 1;
        std::string b = "x";
    };
    const Record source{7, "seven"};
    Record target;
    // Record holds a std::string, so it needs a real member copy; copying its raw bytes would be
    // undefined behaviour.
    Util::CopyAllTo(&source, &target);
    EXPECT_EQ(target.b, "seven");
    const auto deep = Util::DeepClone(&source);
    ASSERT_NE(deep, nullptr);
    EXPECT_EQ(deep->a, 7);
    // The type has to be spelled out, as nullptr gives the template nothing to deduce it from.
    EXPECT_EQ(Util::DeepClone<Record>(nullptr), nullptr);
    EXPECT_EQ(Util::ConcatArrays<int>({{1, 2}, {}, {3}}), (std::vector<int>{1, 2, 3}));
}

TEST_F(UtilTest, RenderQueuesFollowTheFirstRenderer) {
    GameObject* root = Make("Root");
    auto* first = root->AddComponent<platform::SpriteRenderer>();
    auto* second = Make("Second", root)->AddComponent<platform::SpriteRenderer>();
    auto* third = Make("Third", root)->AddComponent<platform::SpriteRenderer>();
    first->material().renderQueue(3000);
    second->material().renderQueue(2990);
    third->material().renderQueue(3000);
    third->sortingOrder(4);
    // The first renderer's queue of 3000 is the reference and becomes 4000. The others get 4000,
    // plus the reference minus their own queue, plus their sorting order: 3000 - 2990 gives 4010
    // for the second, and 0 + 4 gives 4004 for the third.
    Util::SetRenderInfo(root, 4000, true);
    EXPECT_EQ(first->material().renderQueue(), 4000);
    EXPECT_EQ(second->material().renderQueue(), 4010);  // reference minus its own queue
    EXPECT_EQ(third->material().renderQueue(), 4004);   // the sorting order moves into the queue
    EXPECT_EQ(third->sortingOrder(), 0);
}

TEST_F(UtilTest, GeometryAndTheViewTest) {
    // Angles run counterclockwise from 0 to 360, so a quarter turn the other way reads 270 and not
    // -90. A zero vector has no direction and gives 0.
    EXPECT_FLOAT_EQ(Util::Vector3AngleWith360(Vector3(1, 0, 0), Vector3(0, 1, 0)), 90.0f);
    EXPECT_FLOAT_EQ(Util::Vector3AngleWith360(Vector3(1, 0, 0), Vector3(0, -1, 0)), 270.0f);
    EXPECT_FLOAT_EQ(Util::Vector3AngleWith360(Vector3(0, 0, 0), Vector3(0, 1, 0)), 0.0f);
    EXPECT_FALSE(Util::IsFront(Vector3(1, 0, 0), Vector3(0, -1, 0)));
    EXPECT_TRUE(Util::IsFront(Vector3(1, 0, 0), Vector3(0, 1, 0)));
    EXPECT_EQ(Util::AngleDir(Vector3(1, 0, 0), Vector3(0, 0, 1), Vector3(0, 1, 0)), -1.0f);
    // At 0.5 the three points weigh 0.25, 0.5 and 0.25, so x is 0.5 + 0.5 and y is 0.5 * 2.
    EXPECT_EQ(Util::GetBezier(Vector3(0, 0, 0), Vector3(1, 2, 0), Vector3(2, 0, 0), 0.5f), Vector3(1, 1, 0));
    EXPECT_EQ(Util::RotateZ(Vector3(1, 0, 0), 90), Vector3(0, 1, 0));

    auto* cam = Make("Main Camera");
    cam->tag("MainCamera");
    cam->transform()->position(Vector3(0, 0, -10));
    // The orthographic size is half the height of the view, so y is visible from -5 to 5: a box at
    // the centre is in view and one at 7 is out.
    cam->AddComponent<platform::Camera>()->orthographicSize(5);
    GameObject* junk = Make("Junk");
    junk->AddComponent<platform::BoxCollider2D>();
    EXPECT_FALSE(Util::IsOutofView2D(junk, Vector3::zero(), Vector3::one()));
    EXPECT_TRUE(Util::IsOutofView2D(junk, Vector3(0, 7, 0), Vector3::one()));
    // Shrinking the top and bottom planes' distances leaves a box near the edge outside.
    EXPECT_TRUE(Util::IsOutofView2D(junk, Vector3(0, 4, 0), Vector3(1, 0.5f, 1)));
}

TEST_F(UtilTest, SpawnPointsLieInFreeDirections) {
    Transform* hero = Make("Hero")->transform();
    // Nothing installed: every direction is free, one arc of the whole circle.
    const auto arcs = Util::GetPossibleMobSpawnDegree(hero, 1.0f, -1);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0], platform::Vector2(1, 360));
    // The direction is random, so the length is what can be checked: a distance of 200 comes back
    // as 2 units.
    const Vector3 spawn = Util::GetRandomSpawnPosition(hero, 200.0f, -1);
    EXPECT_NEAR(spawn.magnitude(), 2.0f, 1e-4f);

    // With a hit reported in every direction no arc is left free. The zero vector then means that
    // no place was found, the same answer a null hero gets.
    Util::SpawnRaycaster() = [](const Vector3&, const Vector3&, float, int) { return true; };
    EXPECT_EQ(Util::GetRandomSpawnPosition(hero, 200.0f, -1), Vector3::zero());
    EXPECT_EQ(Util::GetRandomSpawnPosition(nullptr, 200.0f, -1), Vector3::zero());
}
