/*
 * Builds small developer scenes in code, each for trying out one feature, and registers their
 * builders with the scene manager by name and index. A builder makes a canvas root, adds the probe
 * or demo component and hands it the labels, buttons and transforms it needs. The click handlers
 * added here hold weak references, so a click after the component is destroyed does nothing. The
 * sequence and reward demos need their templates registered first and sit on an object that stays
 * switched off until the wiring ends. Names and Register repeat the same scene names and must be
 * changed together.
 */
#include "devtools/DevScenes.h"

#include <memory>

#include "devtools/FrameTest.h"
#include "devtools/MaxLvTest.h"
#include "devtools/SkeletonBench.h"
#include "devtools/SpineTest.h"
#include "ui/widget/CentredNode.h"
#include "world/SpineRenderer.h"
#include "devtools/SequenceDemos.h"
#include "devtools/SmallProbes.h"
#include "devtools/TouchTest.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/render/SpriteManifest.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/RewardObjectTemplates.h"

namespace {

// Build indices of their own, clear of the game's scenes.
constexpr int FIRST_INDEX = 100;

// Arguments are the name, the parent, the offset from the parent's centre and the size. As a plain
// function pointer it has no default arguments, so each call gives all four.
constexpr auto DevScenesPlaced = &UI::CentredNode::Create;

// Puts the label on `object` itself and returns it, so that a caller can keep it for a probe or
// replace the font size of 40, as the sequence demo does with 28.
platform::Label* Text(platform::GameObject* object, const std::string& text) {
    auto* label = object->AddComponent<platform::Label>();
    label->text(text);
    label->fontSize(40.0f);
    return label;
}

// Created without a parent, so it is a root object. The builders leave their Scene argument unused
// and hang their UI under this object instead.
platform::GameObject* Canvas(const char* name) {
    platform::GameObject* root = platform::GameObject::CreateWith<platform::RectTransform>(name);
    root->AddComponent<platform::Canvas>();
    return root;
}

void BuildMaxLvTest(platform::Scene&) {
    // This probe needs no wiring: the label is only a hint for the user and is not passed to it.
    platform::GameObject* root = Canvas("MaxLvTest");
    (void)root->AddComponent<MaxLvTest>();
    (void)Text(DevScenesPlaced("Hint", root->transform(), {0.0f, 0.0f}, {900.0f, 120.0f}), "A: log the level purchase");
}

void BuildTouchTest(platform::Scene&) {
    platform::GameObject* root = Canvas("TouchTest");
    auto* probe = root->AddComponent<TouchTest>();
    // Both references are filled after the component has been added, so TouchTest cannot count on
    // them at the moment it is created.
    probe->holder = platform::WeakRef<platform::Transform>(
        DevScenesPlaced("Holder", root->transform(), {0.0f, 0.0f}, {1080.0f, 1920.0f})->transform());
    probe->touchCount = platform::WeakRef<platform::Label>(
        Text(DevScenesPlaced("TouchCount", root->transform(), {0.0f, 700.0f}, {900.0f, 120.0f}), "TouchCount : 0"));
    platform::GameObject* touch = DevScenesPlaced("BtnTouch", root->transform(), {0.0f, -600.0f}, {600.0f, 160.0f});
    auto* image = touch->AddComponent<platform::Image>();
    image->sprite(platform::SpriteManifest::LoadSprite("UI/Button"));
    auto* button = touch->AddComponent<platform::Button>();
    button->targetGraphic(image);
    (void)Text(DevScenesPlaced("Text", touch->transform(), {0.0f, 0.0f}, {600.0f, 160.0f}), "Touch");
    (void)button->onClick().AddListener([self = platform::WeakRef<TouchTest>(probe)] {
        // A click has no use for the result of Touch, so it is dropped.
        if (TouchTest* p = self.get()) (void)p->Touch();
    });
}

// Makes a 600 by 140 button with its caption on a child object of the same size. The listener is
// left to the caller, which is why the button is returned.
platform::Button* ButtonAt(platform::Transform* parent, const char* name, const char* caption, platform::Vector2 at) {
    platform::GameObject* object = DevScenesPlaced(name, parent, at, {600.0f, 140.0f});
    auto* image = object->AddComponent<platform::Image>();
    image->sprite(platform::SpriteManifest::LoadSprite("UI/Button"));
    auto* button = object->AddComponent<platform::Button>();
    button->targetGraphic(image);
    (void)Text(DevScenesPlaced("Text", object->transform(), {0.0f, 0.0f}, {600.0f, 140.0f}), caption);
    return button;
}

void BuildUserDataTest(platform::Scene&) {
    platform::GameObject* root = Canvas("UserDataTest");
    auto* probe = root->AddComponent<UserDataTest>();
    // The three labels start empty, so they show nothing until the probe gives them text.
    probe->txtMoney = Text(DevScenesPlaced("Money", root->transform(), {0.0f, 600.0f}, {900.0f, 100.0f}), "");
    probe->txtDiamond = Text(DevScenesPlaced("Gem", root->transform(), {0.0f, 480.0f}, {900.0f, 100.0f}), "");
    probe->txtUserLv = Text(DevScenesPlaced("Lv", root->transform(), {0.0f, 360.0f}, {900.0f, 100.0f}), "");
    // One weak reference is copied into all three handlers, and each checks it again at the time
    // of its own click.
    const platform::WeakRef<UserDataTest> self(probe);
    (void)ButtonAt(root->transform(), "BtnSave", "Save", {0.0f, 0.0f})->onClick().AddListener([self] {
        if (UserDataTest* p = self.get()) p->OnBtnSave();
    });
    (void)ButtonAt(root->transform(), "BtnLoad", "Load", {0.0f, -200.0f})->onClick().AddListener([self] {
        if (UserDataTest* p = self.get()) p->OnBtnLoad();
    });
    (void)ButtonAt(root->transform(), "BtnChange", "Change", {0.0f, -400.0f})->onClick().AddListener([self] {
        if (UserDataTest* p = self.get()) p->OnBtnChangeData();
    });
}

void BuildTextAnimatorTest(platform::Scene&) {
    platform::GameObject* root = Canvas("TextAnimatorTest");
    auto* probe = root->AddComponent<TextAnimatorTest>();
    platform::GameObject* text = DevScenesPlaced("Text", root->transform(), {0.0f, 0.0f}, {1000.0f, 300.0f});
    probe->uiText = Text(text, "");
    // Goes on the object that already holds the label, so that both work on the same text object.
    probe->typewriter = text->AddComponent<platform::TextTypewriter>();
    (void)Text(DevScenesPlaced("Hint", root->transform(), {0.0f, -600.0f}, {1000.0f, 100.0f}),
               "A: type  S: skip  D: set again");
}

void BuildSequenceObjectDemo(platform::Scene&) {
    Tessary::SequenceObjectDemo::RegisterTemplates();
    platform::GameObject* root = Canvas("SequenceObjectDemo");
    platform::GameObject* target = DevScenesPlaced("Target", root->transform(), {0.0f, 700.0f}, {160.0f, 160.0f});
    target->AddComponent<platform::Image>()->sprite(platform::SpriteManifest::LoadSprite("Sprites/Icon_Currency_Gem"));
    // Disabled while it is wired, so the destination and the click handlers are taken when it is enabled.
    platform::GameObject* holder = platform::GameObject::CreateWith<platform::RectTransform>("Demo", root->transform());
    holder->SetActive(false);
    auto* demo = holder->AddComponent<Tessary::SequenceObjectDemo>();
    demo->targetImage = target->transform();
    for (size_t i = 0; i < demo->entries.size(); ++i) {
        // Three buttons to a row, 340 apart, with rows going down by 150 from y = 300. The
        // division i / 3 is done in integers before the cast and so gives the row number: entry 4
        // is column 1, row 1, and lands at (0, 150).
        const float x = (static_cast<float>(i % 3) - 1.0f) * 340.0f;
        const float y = 300.0f - static_cast<float>(i / 3) * 150.0f;
        // The buttons hang under the canvas and not under the holder, so they are active even
        // while the demo is switched off.
        platform::GameObject* object =
            DevScenesPlaced(demo->entries[i].button, root->transform(), {x, y}, {320.0f, 120.0f});
        auto* image = object->AddComponent<platform::Image>();
        image->sprite(platform::SpriteManifest::LoadSprite("UI/Button"));
        auto* button = object->AddComponent<platform::Button>();
        button->targetGraphic(image);
        // Adding 3 to the character pointer skips the first three characters of the name: "BtnAbc"
        // would be shown as "Abc". Each entry's name must therefore have at least three
        // characters.
        Text(DevScenesPlaced("Text", object->transform(), {0.0f, 0.0f}, {320.0f, 120.0f}), demo->entries[i].button + 3)
            ->fontSize(28.0f);
        // No listener is added here. The demo takes its clicks from this pointer when it is
        // enabled, so it must be set before the holder is switched on.
        demo->entries[i].bound = button;
    }
    holder->SetActive(true);
}

void BuildRewardObjectDemo(platform::Scene&) {
    RewardObjectTemplates::EnsureRegistered();
    platform::GameObject* root = Canvas("RewardObjectDemo");
    platform::GameObject* target = DevScenesPlaced("Target", root->transform(), {0.0f, 700.0f}, {160.0f, 160.0f});
    target->AddComponent<platform::Image>()->sprite(platform::SpriteManifest::LoadSprite("Sprites/Icon_Currency_Money"));
    // Made before the demo because the demo keeps its transform; the listener has to wait until
    // the demo exists.
    platform::Button* create = ButtonAt(root->transform(), "BtnCreate", "Create", {0.0f, -600.0f});
    // Disabled while it is wired: enabling it builds the pools, after the templates above.
    platform::GameObject* holder = platform::GameObject::CreateWith<platform::RectTransform>("Demo", root->transform());
    holder->SetActive(false);
    auto* demo = holder->AddComponent<RewardObjectDemo>();
    // These fields must be set while the holder is still off, because the pools are built at the
    // moment it is enabled.
    demo->pfRewardObject = "SeqReward_Money";
    demo->target = target->transform();
    demo->button = create->transform();
    (void)create->onClick().AddListener([self = platform::WeakRef<RewardObjectDemo>(demo)] {
        if (RewardObjectDemo* d = self.get()) d->OnBtnCreate();
    });
    holder->SetActive(true);
}

void BuildSkeletonBench(platform::Scene&) {
    // The skeleton is a world object, drawn by a camera of its own.
    platform::GameObject* camera = platform::GameObject::Create("Main Camera");
    camera->tag("MainCamera");
    // Set back 10 units from the skeleton, which stands at z = 0, so that the skeleton lies in
    // front of the camera.
    camera->transform()->position({0.0f, 0.0f, -10.0f});
    camera->AddComponent<platform::Camera>()->orthographicSize(9.6f);
    platform::GameObject* root = Canvas("SkeletonBench");
    // Has no canvas parent, so its position is in world units, while the labels below are placed
    // in canvas units.
    platform::GameObject* actor = platform::GameObject::Create("Skeleton");
    actor->transform()->position({0.0f, -1.0f, 0.0f});
    auto* anim = actor->AddComponent<platform::SkeletonAnimation>();
    // The helpers share the canvas root but are not linked to one another here. Only the tester,
    // added last, receives pointers to all of them and to the skeleton's animation.
    auto* extractor = root->AddComponent<SpineDataExtractor>();
    auto* maker = root->AddComponent<SpineAnimDropDownMaker>();
    maker->holder = DevScenesPlaced("DropDownHolder", root->transform(), {0.0f, 800.0f}, {500.0f, 80.0f})->transform();
    auto* player = root->AddComponent<SpineAnimHotKeyPlayer>();
    player->skeletonNameText = Text(DevScenesPlaced("Name", root->transform(), {0.0f, 650.0f}, {900.0f, 80.0f}), "");
    platform::Label* keys = Text(DevScenesPlaced("Keys", root->transform(), {0.0f, -450.0f}, {900.0f, 600.0f}), "");
    keys->fontSize(32.0f);
    player->boundAnimationsText = keys;
    using K = platform::KeyCode;
    player->keyLists = {K::Alpha1, K::Alpha2, K::Alpha3, K::Alpha4, K::Alpha5, K::Alpha6, K::Alpha7, K::Alpha8};
    auto* tester = root->AddComponent<SpineAnimTester>();
    tester->skeletonAnimation = anim;
    tester->dropMaker = maker;
    tester->hotKeyPlayer = player;
    tester->dataExtractor = extractor;
    tester->skeletonData = "Spine/UI/RewardBox";
}

void BuildFrameTest(platform::Scene&) {
    platform::GameObject* root = Canvas("FrameTest");
    (void)root->AddComponent<FrameTest>();
    (void)Text(DevScenesPlaced("Hint", root->transform(), {0.0f, 0.0f}, {1000.0f, 120.0f}),
               "Frame timing: see the log");
}

// A skeleton actor under the scene's own camera, as the skeleton scenes place it.
SpineTestActor* SpineActor(Unit::Kind kind) {
    // Each call creates another camera tagged MainCamera, so a scene should call this function
    // only once.
    platform::GameObject* camera = platform::GameObject::Create("Main Camera");
    camera->tag("MainCamera");
    camera->transform()->position({0.0f, 0.0f, -10.0f});
    camera->AddComponent<platform::Camera>()->orthographicSize(9.6f);
    // Three levels: the actor object, the view under it and the skeleton under the view. They are
    // filled from the bottom up, so the skeleton animation exists before the renderer is added,
    // and the whole tree before the actor component.
    platform::GameObject* actorObject = platform::GameObject::Create("SpineTestActor");
    platform::GameObject* view = platform::GameObject::Create("View");
    view->transform()->SetParent(actorObject->transform(), false);
    platform::GameObject* skeleton = platform::GameObject::Create("Skeleton");
    skeleton->transform()->SetParent(view->transform(), false);
    skeleton->AddComponent<platform::SkeletonAnimation>();
    view->AddComponent<SpineRenderer>();
    view->AddComponent<SpineTestView>();
    auto* actor = actorObject->AddComponent<SpineTestActor>();
    // Set after the component is added, so code that runs during the adding still sees the default
    // kind.
    actor->kind = kind;
    return actor;
}

void BuildSpineTest(platform::Scene&) {
    // The actor comes first because the truck component on the canvas is given a pointer to it.
    SpineTestActor* actor = SpineActor(Unit::Kind::Staff);
    platform::GameObject* root = Canvas("SpineTest");
    root->AddComponent<SpineTestTruck>()->actor = actor;
    (void)Text(DevScenesPlaced("Hint", root->transform(), {0.0f, -700.0f}, {1000.0f, 200.0f}),
               "1-8: tint, outline, fill\nQ: money off  W: money on");
}

// A junk skeleton that takes hits and skins: the starter sets the scene up, A (or the button) hits it.
void BuildSpineSkinTest(platform::Scene&) {
    SpineTestActor* actor = SpineActor(Unit::Kind::Junk);
    platform::GameObject* root = Canvas("SpineSkinTest");
    // The starter links the two halves of the scene: it sits on the canvas, holds the actor in the
    // world and receives the button's clicks. The skeleton is chosen by its key, which is set here
    // and not on the actor.
    auto* starter = root->AddComponent<SpineTestSceneStarter>();
    starter->actor = actor;
    starter->skeletonKey = "Spine_Junk_Car_Blue";
    (void)ButtonAt(root->transform(), "BtnHit", "Hit", {0.0f, -600.0f})
        ->onClick()
        .AddListener([self = platform::WeakRef<SpineTestSceneStarter>(starter)] {
            if (SpineTestSceneStarter* s = self.get()) s->OnClick();
        });
    (void)Text(DevScenesPlaced("Hint", root->transform(), {0.0f, -780.0f}, {1000.0f, 120.0f}),
               "A: hit  Q/W/E: skins blue_1, blue_2, blue_3");
}

}  // namespace

const std::vector<std::string>& DevScenes::Names() {
    // Listed in the order of the build indices, so an entry's position plus FIRST_INDEX is its
    // index: "SpineTest" is at position 7 and is registered as 107.
    static const std::vector<std::string> names = {"MaxLvTest", "TouchTest", "UserDataTest", "TextAnimatorTest", "SequenceObjectDemo", "SkeletonBench", "FrameTest", "SpineTest", "RewardObjectDemo", "SpineSkinTest"};
    return names;
}

// Each name and index may be used only once. A new scene takes the next free index, FIRST_INDEX +
// 10, and its name also goes at the end of Names, spelled the same way.
void DevScenes::Register() {
    platform::SceneManager::Register("MaxLvTest", FIRST_INDEX, &BuildMaxLvTest);
    platform::SceneManager::Register("TouchTest", FIRST_INDEX + 1, &BuildTouchTest);
    platform::SceneManager::Register("UserDataTest", FIRST_INDEX + 2, &BuildUserDataTest);
    platform::SceneManager::Register("TextAnimatorTest", FIRST_INDEX + 3, &BuildTextAnimatorTest);
    platform::SceneManager::Register("SequenceObjectDemo", FIRST_INDEX + 4, &BuildSequenceObjectDemo);
    platform::SceneManager::Register("SkeletonBench", FIRST_INDEX + 5, &BuildSkeletonBench);
    platform::SceneManager::Register("FrameTest", FIRST_INDEX + 6, &BuildFrameTest);
    platform::SceneManager::Register("SpineTest", FIRST_INDEX + 7, &BuildSpineTest);
    platform::SceneManager::Register("RewardObjectDemo", FIRST_INDEX + 8, &BuildRewardObjectDemo);
    platform::SceneManager::Register("SpineSkinTest", FIRST_INDEX + 9, &BuildSpineSkinTest);
}
