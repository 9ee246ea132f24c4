/*
 * Exercises the developer probes and demo scenes, from small input counters to skeleton benches
 * and pooled reward icons. Most tests build the needed objects in code, and two load a scene
 * registered by DevScenes. The engine moves only when a test steps it, with a chosen frame length,
 * so waits and limits can be checked by adding up frames. A key is fed as down, held over a
 * stepped frame and then released, because the probes read input while a frame runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "devtools/DevScenes.h"
#include "devtools/MaxLvTest.h"
#include "flow/PoolManager.h"
#include "flow/PoolName.h"
#include "platform/engine/SceneManager.h"
#include "ui/RewardObject.h"
#include "devtools/ProductTestFactory.h"
#include "devtools/SequenceDemos.h"
#include "support/FakeRecordNeighbours.h"
#include "userdata/User.h"
#include "devtools/SpineTest.h"
#include "world/SpineRenderer.h"
#include "devtools/FrameTest.h"
#include "devtools/ClickPositionCheckTest.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Time.h"
#include "devtools/SkeletonBench.h"
#include "platform/skeleton/SkeletonAnimationState.h"
#include "platform/skeleton/TrackEntry.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Label.h"
#include <vector>
#include "platform/ui/Button.h"
#include "platform/engine/Transform.h"
#include <string>
#include "devtools/SmallProbes.h"
#include "platform/engine/Application.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "devtools/TouchTest.h"
#include "devtools/TouchTestText.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/LogCapture.h"
#include "platform/ui/RectTransform.h"
#include "support/FreshEngineTest.h"

namespace {

class ProbesTest : public testsupport::FreshEngineTest {};

// Works out the same purchase twice, once by formula and once by adding level after level, so each
// result vouches for the other.
TEST_F(ProbesTest, MaxLevelCountIsTheSameInClosedFormAndOneByOne) {
    auto* probe = platform::GameObject::Create("MaxLvTest")->AddComponent<MaxLvTest>();
    const MaxLvTest::Purchase formula = probe->ByFormula();
    const MaxLvTest::Purchase loop = probe->OneByOne();
    EXPECT_EQ(formula.count, 7);
    EXPECT_EQ(loop.count, 7);
    // The loop adds up rounded steps, so the costs may differ slightly while the counts must be
    // equal.
    EXPECT_NEAR(formula.cost, loop.cost, 1e-3);

    platform::LogCapture log;
    platform::Input::FeedKey(platform::KeyCode::A, true);
    engine->StepFrame();
    platform::Input::FeedKey(platform::KeyCode::A, false);
    EXPECT_TRUE(log.Contains("횟수 7 , 비용"));
}

// The probe takes 20 touches within one second and refuses the next. A refused touch must not
// start the second again: one is refused after 0.8 s, and the touch at 1.1 s is still accepted.
TEST_F(ProbesTest, TouchesStopAtTheLimitUntilTheWindowHasPassed) {
    platform::GameObject* holder = platform::GameObject::CreateWith<platform::RectTransform>("Holder");
    auto* probe = platform::GameObject::Create("TouchTest")->AddComponent<TouchTest>();
    probe->holder = platform::WeakRef<platform::Transform>(holder->transform());
    engine->StepFrame(0.1);
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(probe->Touch()) << i;
    EXPECT_FALSE(probe->Touch());
    engine->StepFrames(8, 0.1);  // still inside the second
    EXPECT_FALSE(probe->Touch());
    // 0.8 s plus these 0.3 s makes 1.1 s since the twenty touches, just past the window.
    engine->StepFrames(3, 0.1);
    EXPECT_TRUE(probe->Touch());

    // Each marker shrinks away within 0.6 s.
    engine->StepFrames(7, 0.1);
    EXPECT_EQ(holder->transform()->childCount(), 0u);
}

TEST_F(ProbesTest, TheOneAtATimeModeTakesOneTouchPerTwentiethOfTheWindow) {
    platform::GameObject* object = platform::GameObject::Create("TouchTest");
    // The object is inactive while AType is changed, because the limit is worked out when the
    // probe becomes active: one second divided by 20 touches is 0.05 s.
    object->SetActive(false);
    auto* probe = object->AddComponent<TouchTest>();
    probe->AType = false;
    object->SetActive(true);
    EXPECT_FLOAT_EQ(probe->limitTime, 0.05f);
    EXPECT_TRUE(probe->Touch());
    EXPECT_FALSE(probe->Touch());
    // A frame of 0.06 s is just longer than the 0.05 s limit, so the next touch is free again.
    engine->StepFrame(0.06);
    EXPECT_TRUE(probe->Touch());
}

// A group of `factories` factories of two renders each, under one parent.
ProductTestFactoryGroup* Group(int factories) {
    // Built from the leaves up: a factory component is added after its two renders, and the group
    // component after all its factories. Anything that gathers its children when it is added
    // therefore finds them in place.
    auto* root = platform::GameObject::Create("Group");
    for (int f = 0; f < factories; ++f) {
        auto* fac = platform::GameObject::Create("Factory");
        fac->transform()->SetParent(root->transform(), false);
        for (int r = 0; r < 2; ++r) {
            auto* render = platform::GameObject::Create("Render");
            render->transform()->SetParent(fac->transform(), false);
            render->AddComponent<platform::SpriteRenderer>();
            render->AddComponent<ProductTestFactoryRender>();
        }
        fac->AddComponent<ProductTestFactory>();
    }
    return root->AddComponent<ProductTestFactoryGroup>();
}

// Sprites and factories are paired by position, so unequal counts must be reported and leave every
// render without a sprite, instead of filling the first three factories.
TEST_F(ProbesTest, TheProductPreviewGivesEachFactoryItsSpriteOnlyWhenTheCountsAgree) {
    platform::Sprite a("A", nullptr, {0, 0, 1, 1}), b("B", nullptr, {0, 0, 1, 1}), c("C", nullptr, {0, 0, 1, 1});
    ProductTestFactoryGroup* four = Group(4);
    four->sprites = {&a, &b, &c};
    platform::LogCapture log;
    four->Redraw();
    EXPECT_TRUE(log.Contains("공장개수와 가공품개수가 안맞습니다 공장개수 : 4 가공품개수:3"));
    for (auto* render : four->gameObject()->GetComponentsInChildren<platform::SpriteRenderer>())
        EXPECT_EQ(render->sprite(), nullptr);

    ProductTestFactoryGroup* three = Group(3);
    three->sprites = {&a, &b, &c};
    three->Redraw();
    ASSERT_EQ(three->facs.size(), 3u);
    // Both renders of a factory must show the sprite at that factory's index, which also checks
    // that the factories are kept in their order under the parent.
    for (size_t i = 0; i < 3; ++i)
        for (auto* render : three->facs[i]->gameObject()->GetComponentsInChildren<platform::SpriteRenderer>())
            EXPECT_EQ(render->sprite(), three->sprites[i]) << i;
}

// Pointer visibility is a global setting, so the follower has to give the pointer back when it is
// switched off. No frame is stepped: both changes must happen at the moment of activation and
// deactivation.
TEST_F(ProbesTest, TheMouseFollowerHidesThePointerOnlyWhileItIsActive) {
    ASSERT_TRUE(platform::Application::cursorVisible());
    auto* follower = platform::GameObject::Create("FollowMouse");
    follower->AddComponent<FollowMouse>();
    EXPECT_FALSE(platform::Application::cursorVisible());
    follower->SetActive(false);
    EXPECT_TRUE(platform::Application::cursorVisible());
}

// Sets up the demo with a plain button for each of its entries and a target at a known position.
class SequenceDemoTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        Tessary::SequenceObjectDemo::RegisterTemplates();
        target = platform::GameObject::Create("Target")->transform();
        target->position({0.0f, 500.0f, 0.0f});
        auto* holder = platform::GameObject::Create("Demo");
        // The holder stays inactive while the target and the buttons are filled in, because the
        // demo fixes its destination and starts listening when it is enabled. Wired later, it
        // would miss both.
        holder->SetActive(false);
        demo = holder->AddComponent<Tessary::SequenceObjectDemo>();
        demo->targetImage = target;
        for (auto& entry : demo->entries) {
            auto* button = platform::GameObject::CreateWith<platform::RectTransform>(entry.button);
            entry.bound = button->AddComponent<platform::Button>();
        }
        holder->SetActive(true);
    }
    // Counts the objects still alive whose names start with the prefix. Entries whose object is
    // gone are skipped, and rfind with position 0 matches only at the start of the name.
    size_t Named(const std::string& prefix) {
        size_t n = 0;
        for (const auto& o : demo->objects)
            if (o.get() != nullptr && o.get()->name().rfind(prefix, 0) == 0) ++n;
        return n;
    }
    platform::Button* ButtonOf(size_t i) { return demo->entries[i].bound.get(); }

    platform::Transform* target = nullptr;
    Tessary::SequenceObjectDemo* demo = nullptr;
};

// A new click replaces the spawning sequence that is running, but the objects already in flight
// carry on. Both groups head for the destination stored when the demo was enabled, not for where
// the target is now.
TEST_F(SequenceDemoTest, ASecondClickStopsTheFirstSpawnsWhileTheirObjectsStillArriveAtTheFixedDestination) {
    // Guards the indexes 0 and 10 used for the clicks below.
    ASSERT_EQ(demo->entries.size(), 13u);
    target->position({300.0f, 0.0f, 0.0f});  // moved after the demo was enabled: the destination stays
    EXPECT_EQ(demo->destination(), platform::Vector3(0.0f, 500.0f, 0.0f));

    ASSERT_TRUE(ButtonOf(0)->Click());  // straight: ten, 0.1 s apart
    // After 0.3 s about three of the ten have been spawned. The bounds are loose, because the
    // exact number depends on whether the first comes at once or after a wait.
    engine->StepFrames(3, 0.1);
    const size_t firstSpawned = demo->objects.size();
    EXPECT_GE(firstSpawned, 2u);
    EXPECT_LT(firstSpawned, 10u);

    ASSERT_TRUE(ButtonOf(10)->Click());  // burst: ten, one a frame
    // Twelve short frames leave two to spare for ten spawns, and their 0.12 s is long enough for
    // another straight one to appear if the first sequence were still running.
    engine->StepFrames(12, 0.01);
    // No straight one came after the second click; the burst's ten did.
    EXPECT_EQ(Named("Straight"), firstSpawned);
    EXPECT_EQ(Named("BurstSpread"), 10u);
    // Everything in flight arrives, each arrival punching the target's scale.
    bool punched = false;
    for (int i = 0; i < 200 && !demo->objects.empty(); ++i) {
        engine->StepFrames(1, 0.02);
        // The scale returns to one after each punch, so it has to be looked at in every frame. A
        // single check at the end would miss it.
        punched = punched || target->localScale() != platform::Vector3::one();
    }
    EXPECT_TRUE(demo->objects.empty());
    EXPECT_TRUE(punched);
    EXPECT_FALSE(demo->co.running);
}

// Invokes the click event directly instead of clicking, so the result depends only on whether the
// demo has removed its listener.
TEST_F(SequenceDemoTest, ADisabledDemoNoLongerListensToItsButtons) {
    demo->gameObject()->SetActive(false);
    ButtonOf(0)->onClick().Invoke();
    EXPECT_FALSE(demo->co.running);
}

// Follows one skeleton through the tester, which passes its animations to the hot keys, the
// drop-down and the extractor, and then swaps the skeleton data to see all of them rebuilt.
TEST_F(ProbesTest, TheSkeletonBenchBindsAKeyPerAnimationListsEventsAndRebuildsOnReload) {
    using K = platform::KeyCode;
    auto* root = platform::GameObject::CreateWith<platform::RectTransform>("Bench");
    auto* anim = platform::GameObject::Create("Skeleton")->AddComponent<platform::SkeletonAnimation>();
    auto* extractor = root->AddComponent<SpineDataExtractor>();
    auto* maker = root->AddComponent<SpineAnimDropDownMaker>();
    maker->holder = root->transform();
    auto* player = root->AddComponent<SpineAnimHotKeyPlayer>();
    // Five keys are offered for a skeleton with three animations. Keys are handed out in list
    // order and the last two stay unbound.
    player->keyLists = {K::Alpha1, K::Alpha2, K::Alpha3, K::Alpha4, K::Alpha5};
    player->boundAnimationsText = platform::GameObject::Create("Keys")->AddComponent<platform::Label>();
    auto* tester = root->AddComponent<SpineAnimTester>();
    tester->skeletonAnimation = anim;
    tester->dropMaker = maker;
    tester->hotKeyPlayer = player;
    tester->dataExtractor = extractor;
    tester->skeletonData = "Spine/Junk/Junk_Car_Blue";  // idle, die, hit
    // Called after all the links are set, since the reload fills the helpers through them.
    tester->Reload();

    ASSERT_EQ(player->trackControls.size(), 1u);
    ASSERT_EQ(player->trackControls[0].controls.size(), 3u);
    EXPECT_EQ(player->trackControls[0].controls[2].key, K::Alpha3);
    EXPECT_EQ(player->boundAnimationsText->text(),
              "- Hot Key -\n[Alpha1]  idle\n[Alpha2]  die\n[Alpha3]  hit\n[R] : reload");

    // The drop-down lists the animations; choosing one plays it on track 0.
    platform::Dropdown* first = maker->dropDown.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->options(), (std::vector<std::string>{"idle", "die", "hit"}));
    // Index 2 is the third option, "hit", so choosing by position must lead to the animation of
    // that name.
    first->value(2);
    ASSERT_NE(anim->AnimationState()->GetCurrent(0), nullptr);
    EXPECT_EQ(anim->AnimationState()->GetCurrent(0)->animation->name, "hit");

    // A hot key plays its animation; R loads the skeleton again and makes a new drop-down.
    platform::Input::FeedKey(K::Alpha2, true);
    engine->StepFrames(1, 0.02);
    platform::Input::FeedKey(K::Alpha2, false);
    EXPECT_EQ(anim->AnimationState()->GetCurrent(0)->animation->name, "die");
    // The new data name has no effect until the reload that R triggers.
    tester->skeletonData = "Spine/UI/RewardBox";
    platform::Input::FeedKey(K::R, true);
    engine->StepFrames(1, 0.02);
    platform::Input::FeedKey(K::R, false);
    // The drop-down is fetched again, because the reload replaced the one that the earlier pointer
    // refers to.
    ASSERT_NE(maker->dropDown.get(), nullptr);
    EXPECT_EQ(maker->dropDown->options().size(), 4u);
    EXPECT_EQ(extractor->aniNames.size(), 4u);
    // Events of every animation, in order and with repeats.
    EXPECT_EQ(extractor->eventNames, (std::vector<std::string>{"PopOut", "PopOut"}));
}

// Values outside the list are moved to its nearest end, and listeners hear the value that results,
// not the one asked for.
TEST_F(ProbesTest, ADropDownClampsItsValueAndTellsOnlyChanges) {
    platform::Dropdown* dropdown = platform::Dropdown::Create("DropDown", nullptr, 300.0f, 60.0f);
    dropdown->AddOptions({"a", "b", "c"});
    std::vector<int> heard;
    (void)dropdown->AddListener([&](int v) { heard.push_back(v); });
    // With three options 9 becomes 2 and is announced, 2 is then no change and stays silent, and
    // -1 becomes 0 and is announced, which gives {2, 0}.
    dropdown->value(9);
    dropdown->value(2);
    dropdown->value(-1);
    EXPECT_EQ(heard, (std::vector<int>{2, 0}));
    EXPECT_EQ(dropdown->captionText->text(), "a");
    dropdown->Show();
    EXPECT_TRUE(dropdown->expanded());
    platform::Transform* item = dropdown->transform()->Find("List");
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->childCount(), 3u);
    // Clicking a row has to do three things: choose the option, update the caption and close the
    // list.
    ASSERT_TRUE(item->GetChild(1)->gameObject()->GetComponent<platform::Button>()->Click());
    EXPECT_FALSE(dropdown->expanded());
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(dropdown->captionText->text(), "b");
}

// The probe starts with a target of 60 frames per second and has switched to 10 by the time 5.5 s
// have passed. In between, its three kinds of waiting must each have reported.
TEST_F(ProbesTest, TheFrameProbeAlternatesTheTargetRateAndReportsEachSecondOfWaiting) {
    platform::LogCapture log;
    platform::GameObject::Create("FrameTest")->AddComponent<FrameTest>();
    engine->StepFrames(1, 0.05);
    EXPECT_EQ(platform::Time::targetFrameRate(), 60);
    engine->StepFrames(110, 0.05);  // 5.5 s
    EXPECT_EQ(platform::Time::targetFrameRate(), 10);
    EXPECT_TRUE(log.Contains(" TargetFrame :  10"));
    EXPECT_TRUE(log.Contains("WaitForSeconds"));
    EXPECT_TRUE(log.Contains("WaitForEndOfFrame"));
    EXPECT_TRUE(log.Contains("WaitForFixedUpdate"));
    // The target rate is a static setting that outlives the probe, so the 10 it left behind is
    // replaced before other tests run.
    platform::Time::targetFrameRate(-1);
}

TEST_F(ProbesTest, TheClickProbeAnswersEveryTouchAndDropsItsMarkerTenSecondsLater) {
    // An empty template is enough, because the test counts markers and does not look at them.
    platform::Prefab::Register("Dev/ClickMarker", [](platform::GameObject&) {});
    auto* holder = platform::GameObject::Create("Holder");
    auto* probe = platform::GameObject::Create("Target")->AddComponent<ClickPositionCheckTest>();
    probe->hudHolder = holder->transform();
    // The touch is answered with true even when no marker can be made, so the answer does not
    // depend on the template.
    EXPECT_TRUE(probe->OnTouchEnter({}));  // no template: nothing made
    EXPECT_EQ(holder->transform()->childCount(), 0u);
    probe->damage = platform::Prefab::Find("Dev/ClickMarker");
    EXPECT_TRUE(probe->OnTouchEnter({}));
    EXPECT_TRUE(probe->OnClick({}) && probe->OnExit() && probe->OnDrag());
    EXPECT_EQ(holder->transform()->childCount(), 1u);
    // 110 frames of 0.1 s are 11 s, one more than the marker's ten seconds.
    engine->StepFrames(110, 0.1);
    EXPECT_EQ(holder->transform()->childCount(), 0u);
    // Templates are registered by name for the whole program, so this one is taken out again.
    platform::Prefab::Unregister("Dev/ClickMarker");
}

// The number keys reach the skeleton through a chain: the actor reads the key, its view holds the
// renderer, and the renderer colours the skeleton below it.
TEST_F(ProbesTest, TheSkeletonActorsNumberKeysTintItsSkeleton) {
    auto* actorObject = platform::GameObject::Create("SpineTestActor");
    auto* view = platform::GameObject::Create("View");
    view->transform()->SetParent(actorObject->transform(), false);
    auto* skeleton = platform::GameObject::Create("Skeleton");
    skeleton->transform()->SetParent(view->transform(), false);
    auto* anim = skeleton->AddComponent<platform::SkeletonAnimation>();
    // The skeleton already hangs under the view when the renderer is added, so a search for it at
    // this point succeeds.
    view->AddComponent<SpineRenderer>();
    view->AddComponent<SpineTestView>();
    actorObject->AddComponent<SpineTestActor>();
    // Steps one frame with the key down and another with it up, so that the next press counts as a
    // new one.
    auto press = [&](platform::KeyCode key) {
        platform::Input::FeedKey(key, true);
        engine->StepFrames(1, 0.02);
        platform::Input::FeedKey(key, false);
        engine->StepFrames(1, 0.02);
    };
    press(platform::KeyCode::Alpha1);
    EXPECT_EQ(anim->color(), platform::Color(1.0f, 0.0f, 0.0f, 1.0f));
    press(platform::KeyCode::Alpha2);
    // White is the neutral tint, so the second key undoes the red of the first.
    EXPECT_EQ(anim->color(), platform::Color::white());
}

class UserDataProbeTest : public testsupport::RecordTest {};

// A fresh container has no records until the save is opened; the probe opens it, so its texts read the records.
TEST_F(UserDataProbeTest, ThePlayerDataProbeShowsTheOpenedRecordsAndChangesThem) {
    auto* probe = platform::GameObject::Create("UserDataTest")->AddComponent<UserDataTest>();
    probe->txtDiamond = platform::GameObject::Create("Gem")->AddComponent<platform::Label>();
    probe->txtUserLv = platform::GameObject::Create("Lv")->AddComponent<platform::Label>();
    // The labels are assigned before the first frame, in which the probe opens the save and writes
    // the texts.
    engine->StepFrames(1, 0.02);
    ASSERT_NE(User::data(), nullptr);
    EXPECT_EQ(probe->txtDiamond->text(), "Gem : 0");
    EXPECT_EQ(probe->txtUserLv->text(), "Lv : 1");
    // Changing the data must also refresh both labels at once, as no frame is stepped before they
    // are read again.
    probe->OnBtnChangeData();
    EXPECT_EQ(probe->txtDiamond->text(), "Gem : 1");
    EXPECT_EQ(probe->txtUserLv->text(), "Lv : 2");
}

// The reward fly-in demo: a click spawns its ten pooled icons a little apart; each arrival punches the target and
// hands its icon back, and a second click starts the ten again.
TEST_F(ProbesTest, TheRewardObjectDemoFliesTenPooledIconsToTheTargetAndReturnsThem) {
    DevScenes::Register();
    ASSERT_TRUE(platform::SceneManager::LoadScene("RewardObjectDemo"));
    engine->StepFrame(0.02);
    auto* demo = platform::Object::FindObjectOfType<RewardObjectDemo>();
    ASSERT_NE(demo, nullptr);
    Tessary::Pool* pool = PoolManager::Instance()->RewardObjPool();
    ASSERT_NE(pool, nullptr);
    platform::Transform* target = demo->target.get();
    ASSERT_NE(target, nullptr);

    // The second round runs on the icons returned by the first, so an icon that was not handed
    // back or reset would show up here.
    for (int click = 0; click < 2; ++click) {
        SCOPED_TRACE(click);
        demo->OnBtnCreate();
        size_t most = 0;
        bool punched = false;
        for (int i = 0; i < 300; ++i) {
            engine->StepFrame(0.01);
            // Keeps the highest number of icons alive at once. It has to be exactly ten: fewer
            // would mean that early icons had gone before the last came, more that icons of the
            // first round were left over.
            most = std::max(most, platform::Object::FindObjectsOfType<Tessary::RewardObject>().size());
            punched = punched || target->localScale() != platform::Vector3::one();
            // An empty pool means finished only after the spawning has begun, so the first 41
            // frames, about 0.4 s, are not allowed to end the loop.
            if (i > 40 && !pool->IsSpawned(demo->pfRewardObject)) break;
        }
        EXPECT_EQ(most, 10u);
        EXPECT_TRUE(punched);
        EXPECT_FALSE(pool->IsSpawned(demo->pfRewardObject));
        EXPECT_FALSE(demo->co.running);
    }
}

// The skin scene: its starter sets the scene up and A plays the junk's hit once.
TEST_F(ProbesTest, TheSkinSceneHitsItsSkeletonOnA) {
    DevScenes::Register();
    ASSERT_TRUE(platform::SceneManager::LoadScene("SpineSkinTest"));
    // Gives the starter time to build the actor and its view before they are looked up.
    engine->StepFrames(2, 0.02);
    auto* starter = platform::Object::FindObjectOfType<SpineTestSceneStarter>();
    ASSERT_NE(starter, nullptr);
    SpineTestActor* actor = starter->actor.get();
    ASSERT_NE(actor, nullptr);
    ASSERT_NE(actor->View(), nullptr);
    SpineRenderer* render = actor->View()->render();
    ASSERT_NE(render, nullptr);
    platform::Input::FeedKey(platform::KeyCode::A, true);
    engine->StepFrames(1, 0.02);
    platform::Input::FeedKey(platform::KeyCode::A, false);
    ASSERT_NE(render->GetAnimationState(), nullptr);
    const platform::TrackEntry* track = render->GetAnimationState()->GetCurrent(0);
    ASSERT_NE(track, nullptr);
    ASSERT_NE(track->animation, nullptr);
    EXPECT_EQ(track->animation->name, "hit");
    // The hit is a single reaction, so its track must not repeat.
    EXPECT_FALSE(track->loop);
}

}  // namespace
