/*
 * Checks the static Tools helpers, from text and number forms to hierarchy walks, messages,
 * animator waits and coordinate conversions, against a small scene built by hand in each test that
 * needs one. Time moves when a test steps the engine, so coroutine waits are driven in
 * quarter-second frames and their outcome is read between steps. Message handlers sit in a static
 * registry rather than on the objects, so the test that registers one clears the registry at its
 * end. Expected coordinates follow from the screen size and the camera's orthographic size, which
 * are therefore set before anything is converted.
 */
#include <gtest/gtest.h>

#include <any>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Tessary/Util/EnumTraits.h"
#include "core/Tools.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/MessageRegistry.h"
#include "platform/engine/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/FreshEngineTest.h"

using platform::GameObject;
using platform::Vector3;

namespace {

// Values start at 1, so a numeric text is told apart from an index: "1" must give Gold, where an
// index would give Silver.
enum class Coin { Gold = 1, Silver = 2 };
TESSARY_ENUM(Coin, Gold, Silver)

class ToolsTest : public testsupport::FreshEngineTest {
protected:
    // A null parent makes a root object; otherwise the new object becomes the parent's last child,
    // which the sibling index checks count on.
    static GameObject* Make(const char* name, GameObject* parent = nullptr) {
        return GameObject::Create(name, parent ? parent->transform() : nullptr);
    }
};

// Has no handler of its own: the count rises through the function registered for this type, or
// stays 0 if no message arrives.
struct Listener : platform::Component {
    int heard = 0;
};

}  // namespace

TEST_F(ToolsTest, NumberTexts) {
    // Halves go away from zero on both sides, unlike the rounding to even that the UI placement in
    // PositionConversions expects.
    EXPECT_EQ(Tools::RoundToInt(2.5), 3);
    EXPECT_EQ(Tools::RoundToInt(-2.5), -3);
    EXPECT_EQ(Tools::ToStringSign(0), "0");
    EXPECT_EQ(Tools::ToStringSign(7), "+7");
    EXPECT_EQ(Tools::ToStringSign(-7), "-7");
    // The minus sign must not count as a digit when groups of three are formed, and 999 below
    // stays without a separator.
    EXPECT_EQ(Tools::ToStringComma(-1234), "-1,234");
    EXPECT_EQ(Tools::ToStringComma(999), "999");
    EXPECT_EQ(Tools::ToStringComma(1234567), "1,234,567");
    // Truncated, not rounded: 1.9999 s is 1999.9 ms and gives 1999.
    EXPECT_EQ(Tools::ToMilliseconds(1.9999), 1999);
    EXPECT_DOUBLE_EQ(Tools::ToSeconds(1500), 1.5);
    // The difference equals the tolerance, so the bound is inclusive. All three numbers are exact
    // in binary, which keeps rounding error out of the check.
    EXPECT_TRUE(Tools::Approximately(1.0, 1.25, 0.25));
    // Counted on the text, so the trailing zero is a decimal too; the number 1.5 would have one.
    EXPECT_EQ(Tools::GetDecimalFiledCount("1.50"), 2);
    EXPECT_EQ(Tools::AddColorTag("Gem", Tools::COLTAG_RED), "<color=red>Gem</color>");
    EXPECT_EQ(Tools::PathCombine({"a", "b", "c.txt"}), "a/b/c.txt");
    // A rooted segment discards what was joined before it, so "a" disappears.
    EXPECT_EQ(Tools::PathCombine({"a", "/root", "c"}), "/root/c");
    // Applying the same key twice restores the text, non-ASCII characters included.
    EXPECT_EQ(Tools::ToXOR(Tools::ToXOR("Scrap 고철", 0x2A), 0x2A), "Scrap 고철");
    // 0xD800 is a surrogate, not a character of its own, so it is refused as a key.
    EXPECT_THROW(Tools::ToXOR("a", 0xD800), std::invalid_argument);
}

TEST_F(ToolsTest, EnumsTablesAndShuffles) {
    EXPECT_EQ(Tools::ToEnum<Coin>("Silver"), Coin::Silver);
    EXPECT_EQ(Tools::ToEnum<Coin>("1"), Coin::Gold);
    EXPECT_THROW(Tools::ToEnum<Coin>("silver"), std::invalid_argument);  // case counts
    // The overload with a fallback returns it for an unknown name, where the one without throws.
    EXPECT_EQ(Tools::ToEnum("Bronze", Coin::Gold), Coin::Gold);
    EXPECT_EQ(Tools::ToEnum("", Coin::Silver), Coin::Silver);
    // The draw is random, so the test can ask only that it is one of the declared values.
    const Coin drawn = Tools::RandomEnum<Coin>();
    EXPECT_TRUE(drawn == Coin::Gold || drawn == Coin::Silver);

    platform::LogCapture log;
    // Three items cannot form key and value pairs: the result is empty and an error is logged. No
    // items at all is an even count and gives an empty table instead.
    EXPECT_FALSE(Tools::Hash({std::any(1), std::any(2), std::any(3)}).has_value());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Error: Hash requires an even number of arguments!"));
    const auto empty = Tools::Hash({});
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());
    EXPECT_EQ(Tools::Hash({std::any(std::string("k")), std::any(2)})->size(), 1u);
    const auto dic = Tools::Dic<std::string, int>({std::string("a"), 1, std::string("b"), 2});
    ASSERT_TRUE(dic.has_value());
    EXPECT_EQ(dic->at("b"), 2);
    // A repeated key throws rather than overwriting, while an odd count below only returns no
    // value. The extra parentheses keep the comma between the template arguments from splitting
    // the macro's arguments.
    EXPECT_THROW((Tools::Dic<std::string, int>({std::string("a"), 1, std::string("a"), 2})), std::invalid_argument);
    EXPECT_FALSE((Tools::Dic<std::string, int>({std::string("a")})).has_value());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Error: Dic requires an even number of arguments!"));
    const auto texts = Tools::DicStr("level", 3, "ratio", 1.5);
    EXPECT_EQ(texts->at("level"), "3");
    EXPECT_EQ(texts->at("ratio"), "1.5");

    std::vector<int> a{1, 2, 3, 4, 5, 6};
    std::vector<int> b = a;
    // The seed alone decides the order, so equal lists shuffled with 7 stay equal to each other.
    Tools::ShuffleArray(a, 7);
    Tools::ShuffleArray(b, 7);
    EXPECT_EQ(a, b);
    // With nothing to return, First and Last give the default value of the item type, 0 for int.
    // Last does the same for a null list.
    EXPECT_EQ(Tools::First(std::vector<int>{}), 0);
    const std::vector<int>* missing = nullptr;
    EXPECT_EQ(Tools::Last(missing), 0);
    EXPECT_EQ(Tools::Last(&b), b.back());
}

TEST_F(ToolsTest, HierarchyWalks) {
    GameObject* a = Make("A");
    GameObject* b = Make("B", a);
    EXPECT_EQ(Tools::GetFullPath(a), "A");
    // The two path helpers differ in separator: GetFullPath joins with a slash, GetHierarchy with
    // a backslash.
    EXPECT_EQ(Tools::GetFullPath(b->transform()), "A/B");
    EXPECT_EQ(Tools::GetHierarchy(b), "A\\B");
    EXPECT_EQ(Tools::GetHierarchy(nullptr), "");
    EXPECT_EQ(Tools::GetRoot(b), a);

    GameObject* list = Make("List");
    std::vector<GameObject*> rows;
    for (const char* name : {"0", "1", "2", "3", "4"}) rows.push_back(Make(name, list));
    GameObject* target = Make("Target", list);  // index 5
    // The first argument is the reference and the second is the one that moves, to just before it.
    // From 0 1 2 3 4 Target the row "0" leaves the front, the rest shift down, and it lands at
    // index 4.
    Tools::BringBackOfSibling(target->transform(), rows[0]->transform());
    EXPECT_EQ(rows[0]->transform()->GetSiblingIndex(), 4u);  // beside the last: one before it
    // Now the last child moves forward: 1 2 3 4 0 Target becomes 1 Target 2 3 4 0. Comparing the
    // two indexes checks the neighbourhood without fixing the place in the list.
    Tools::BringBackOfSibling(rows[2]->transform(), target->transform());
    EXPECT_EQ(target->transform()->GetSiblingIndex(), rows[2]->transform()->GetSiblingIndex() - 1);

    GameObject* canvas = Make("Canvas");
    canvas->tag("Canvas");
    GameObject* panel = Make("Panel", canvas);
    Make("Other", canvas);
    GameObject* button = Make("Button", panel);
    Make("Sibling", panel);
    // Raising the button alone would leave its panel behind Other, so the panel has to move as
    // well: both go from index 0 to 1, the last of two.
    Tools::BringToFront(button);
    EXPECT_EQ(button->transform()->GetSiblingIndex(), 1u);
    EXPECT_EQ(panel->transform()->GetSiblingIndex(), 1u);

    auto* sprite = Make("Sprite", a)->AddComponent<platform::SpriteRenderer>();
    // The flag means off, so true disables the renderer. The sprite sits on a child of the object
    // passed in, which shows that the call reaches descendants.
    Tools::SetRenderOff(a, true);
    EXPECT_FALSE(sprite->enabled());
    Tools::SetRenderOff(a, false);
    EXPECT_TRUE(sprite->enabled());
    Tools::MoveToLayer(a->transform(), 8);
    EXPECT_EQ(sprite->gameObject()->layer(), 8);
}

TEST_F(ToolsTest, BroadcastAllReachesEveryActiveRoot) {
    // The handler is bound to the pair of component type and message name, and ignores the
    // payload.
    platform::MessageRegistry::Register<Listener>("OnGM_DestroyScene", [](Listener& l, const std::any&) { ++l.heard; });
    auto* top = Make("Top")->AddComponent<Listener>();
    auto* below = Make("Below", top->gameObject())->AddComponent<Listener>();
    auto* hidden = Make("Hidden")->AddComponent<Listener>();
    // An inactive root is skipped, so its listener must still read 0 after the broadcast.
    hidden->gameObject()->SetActive(false);
    platform::LogCapture log;
    Tools::BroadcastAll("OnGM_DestroyScene");
    Tools::BroadcastAll("NobodyListens");  // no receiver required
    EXPECT_EQ(top->heard, 1);
    EXPECT_EQ(below->heard, 1);
    EXPECT_EQ(hidden->heard, 0);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);
    // Execute must stay on the one object and ExecuteAll must go down the tree. The child's count
    // proves both: 1 from the broadcast plus 1 from ExecuteAll is 2, and a leak from Execute would
    // make it 3.
    Tools::Execute<Listener>(top->gameObject(), "OnGM_DestroyScene");
    EXPECT_EQ(top->heard, 2);
    Tools::ExecuteAll<Listener>(top->transform(), "OnGM_DestroyScene");
    EXPECT_EQ(below->heard, 2);
    platform::MessageRegistry::Clear();
}

namespace {

// Sets the flag once the wait ends for whatever reason, so the flag must outlive the coroutine.
// The test uses it for reaching half of Open and for losing the animator.
platform::Routine WaitThenMark(platform::Animator* ani, bool* done) {
    co_yield Tools::WaitAniStatePlay(ani, "Open", 0.5f);
    *done = true;
}

}  // namespace

TEST_F(ToolsTest, AnimatorQueriesAndWaits) {
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->states = {{"Idle", 1.0f, true, 1.0f}, {"Open", 1.0f, false, 1.0f}};
    controller->transitions = {{"Idle", "Open", "open", false, 1.0f, 0.5f}};
    auto* host = Make("Door")->AddComponent<Listener>();
    auto* ani = host->gameObject()->AddComponent<platform::Animator>();
    ani->runtimeAnimatorController(controller);
    const int open = platform::Animator::StringToHash("Open");
    EXPECT_TRUE(Tools::IsState(ani, platform::Animator::StringToHash("Idle")));

    bool done = false;
    (void)host->StartCoroutine(WaitThenMark(ani, &done));
    ani->SetTrigger("open");
    engine->StepFrame(0.25);
    // In the middle of the transition the queries disagree on purpose: IsState is not yet true for
    // Open, IsInState already counts it, and GetCurrentState reports the state being entered.
    EXPECT_FALSE(Tools::IsState(ani, open));
    EXPECT_TRUE(Tools::IsInState(ani, open));
    EXPECT_TRUE(Tools::GetCurrentState(ani).IsName("Open"));
    engine->StepFrames(2, 0.25);  // the transition is over: Open at 0.5
    EXPECT_TRUE(Tools::IsState(ani, open));
    engine->StepFrame(0.25);
    EXPECT_TRUE(done);

    Tools::PlayWithSpeed(ani, "Idle", 0.5f, 2.0f);
    EXPECT_FLOAT_EQ(ani->speed(), 2.0f);
    EXPECT_FLOAT_EQ(ani->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    ani->enabled(false);
    Tools::PlayWithSpeed(ani, "Open", 0.0f, 1.0f);  // a disabled animator is left alone
    EXPECT_FLOAT_EQ(ani->speed(), 2.0f);

    // A wait whose animator goes away ends.
    bool ended = false;
    (void)host->StartCoroutine(WaitThenMark(ani, &ended));
    // Only the animator component is destroyed. The listener that runs the coroutine stays on the
    // object, so the wait has to notice the loss itself.
    platform::Object::Destroy(ani);
    engine->StepFrames(2);
    EXPECT_TRUE(ended);
}

TEST_F(ToolsTest, PositionConversions) {
    platform::Screen::SetSize(1080, 1920);
    GameObject* camGo = Make("Main Camera");
    camGo->tag("MainCamera");
    camGo->transform()->position(Vector3(0, 0, -10));
    auto* cam = camGo->AddComponent<platform::Camera>();
    cam->orthographicSize(9.6f);  // 100 pixels a unit
    // The view is 19.2 units high over 1920 pixels, and the screen centre is (540, 960). The point
    // lies 100 pixels right and up of it, hence (1, 1), and a depth of 10 from a camera at z -10
    // gives z 0.
    EXPECT_EQ(Tools::ScreenToWorld(Vector3(640, 1060, 10)), Vector3(1, 1, 0));

    // The UI root is a rectangle in the camera's view; the local point of a world position in it.
    auto* root =
        static_cast<platform::RectTransform*>(GameObject::CreateWith<platform::RectTransform>("Canvas")->transform());
    root->localScale(Vector3(0.01f, 0.01f, 0.01f));
    // The root is scaled by 0.01, so world (1, 2) becomes local (100, 200); the depth is dropped
    // to 0.
    const Vector3 local = Tools::WorldToScreen(Vector3(1, 2, 0), root, cam);
    EXPECT_NEAR(local.x, 100, 1e-2f);
    EXPECT_NEAR(local.y, 200, 1e-2f);
    EXPECT_EQ(local.z, 0.0f);

    std::array<Vector3, 4> corners;
    auto* box = static_cast<platform::RectTransform*>(
        GameObject::CreateWith<platform::RectTransform>("Box", root)->transform());
    box->sizeDelta({200, 100});
    Tools::CalcCornerOnScreen(cam, box, corners, 2.0f);
    EXPECT_NEAR(corners[0].x, 220, 1e-2f);  // (540 - 100) / 2
    EXPECT_NEAR(corners[2].y, 505, 1e-2f);  // (960 + 50) / 2

    // Placing a UI element over a world point rounds halves to the even neighbour (a square screen and a
    // camera of size 8 keep the halves exact through the conversions).
    platform::Screen::SetSize(1024, 1024);
    // 16 units over 1024 pixels are 64 pixels a unit, so 2.5 and 3.5 map to 160 and 224 pixels
    // without loss. They must then give 2 and 4; rounding halves up would give 3 and 4.
    cam->orthographicSize(8);
    GameObject* hud = Make("HUD");
    Tools::WorldToScreen(cam, cam, hud->transform(), Vector3(2.5f, 3.5f, 0));
    EXPECT_EQ(hud->transform()->localPosition(), Vector3(2, 4, 0));
    platform::Screen::SetSize(1080, 1920);

    auto* image = Make("Image")->AddComponent<platform::Image>();
    Tools::SetAlpha(image, 0.25f);
    EXPECT_EQ(image->color(), platform::Color(1, 1, 1, 0.25f));
    // The two numbers replace x and z, and y is kept.
    EXPECT_EQ(Tools::MaskXZ(Vector3(1, 2, 3), 7, 9), Vector3(7, 2, 9));
}
