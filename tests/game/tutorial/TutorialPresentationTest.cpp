#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Tessary/Event/EventMessage.h"
#include "Tessary/Text/StringEx.h"
#include "game/lobby/LobbyRunFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Prefab.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "rules/FocusObject.h"
#include "rules/FocusObjectManager.h"
#include "rules/TutorialMachine.h"
#include "rules/TutorialNeighbours.h"
#include "rules/UITutorialModel.h"
#include "rules/UITutorialState.h"
#include "rules/UITutorialView.h"
#include "tables/TableTutorialData.h"
#include "tables/Tutorial.h"
#include "Tessary/Util/EnumTraits.h"
#include "ui/lobby/UIRootLobby.h"
#include "ui/lobby/UIManager.h"
#include "ui/tutorial/UIFocus.h"
#include "userdata/PlayInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "world/CameraManager.h"

using lobbytest::FRAME;
using testsupport::ScreenProbe;

namespace {

constexpr const char* OVERLAY = "UIRootLobby/Tutorial/";
// The shipped pages the tests show: the first line, the junk to break (a world target without a button) and the
// dismantle floor's level-up button (a HUD target with one).
constexpr const char* FIRST_LINE = "Tutorial_FirstStart_1";
constexpr const char* JUNK_PAGE = "Tutorial_FirstStart_2";
constexpr const char* LEVEL_UP_PAGE = "Tutorial_FirstStart_4";

ScreenProbe Part(const std::string& path) { return ScreenProbe(std::string(OVERLAY) + path); }

// Hears the UI bus's tutorial messages.
class BusEar : public Tessary::BaseUISubState {
public:
    static inline std::vector<std::string> heard;
    void OnEvent(Tessary::EventMessage* msg) override {
        Tessary::BaseUISubState::OnEvent(msg);
        if (msg->Msg == "OnClickFocusButton" || msg->Msg == "DialogComplete") heard.push_back(msg->Msg);
    }
};

class TutorialPresentationTest : public lobbytest::LobbyRunFixture {
protected:
    void SetUp() override {
        run.playTutorials = true;
        LobbyRunFixture::SetUp();
        BusEar::heard.clear();
        (void)UI()->AddSubStateImmediately<BusEar>();
    }
    static UITutorialView* View() { return TutorialNeighbours::view(); }
    static TutorialMachine* Machine() {
        auto* state = UI()->GetSubState<UITutorialState>();
        return state != nullptr && state->Model() != nullptr ? state->Model()->tutoMachine.get() : nullptr;
    }
    static std::string Page() {
        const TutorialMachine* machine = Machine();
        return machine != nullptr ? machine->curTutoKey() : std::string();
    }
    static platform::RectTransform* RectOf(const ScreenProbe& probe) {
        platform::GameObject* o = probe.object();
        return o != nullptr ? dynamic_cast<platform::RectTransform*>(o->transform()) : nullptr;
    }
    // Shows a page's focus and finger as the page machine would, the dialog put away.
    void ShowFingerTouch(const std::string& key) {
        View()->dialog->OnExit();
        View()->finger->OnEnter(key);
        View()->focus->OnEnter(key);
        View()->focus->Play();
        View()->finger->Play();
    }
    static platform::Vector2 ScreenOf(const platform::Vector3& world) {
        const platform::Vector3 p = CameraManager::In()->mainCam()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    static void ExpectAt(const ScreenProbe& probe, platform::Vector2 at) {
        EXPECT_NEAR(probe.Centre().x, at.x, 0.5f) << probe.path();
        EXPECT_NEAR(probe.Centre().y, at.y, 0.5f) << probe.path();
    }
};

}  // namespace

// A new player's lobby opens on the first line: typed slowly, a tap speeds it to 5 without finishing the page,
// and only a tap after the last letter sends "DialogComplete" and moves on.
TEST_F(TutorialPresentationTest, TheDialogTypesSpeedsUpOnATapAndCompletesOnlyOnceTyped) {
    ASSERT_TRUE(run.RunUntil([] { return Part("UITutorialDialog/Box").Shown(); }, 5.0)) << Said();
    EXPECT_EQ(Page(), FIRST_LINE);
    EXPECT_EQ(Part("UITutorialDialog/Box/TxtSpeekerName").Text(), StringEx::ToLang("Lo_Managers_Name_3"));
    const std::string line = StringEx::ToLang(Tables::Tutorial::Get(FIRST_LINE)->scriptKey());
    Seconds(2.0);  // the row's speed types under a letter a second
    const std::string typed = Part("UITutorialDialog/Box/TxtMsg").Text();
    EXPECT_FALSE(typed.empty());
    EXPECT_LT(typed.size(), line.size());
    EXPECT_FALSE(Part("UITutorialDialog/Box/CloseArrow").Shown());

    Part("UITutorialDialog/BtnNext").Tap(*run.engine);
    EXPECT_TRUE(BusEar::heard.empty());
    EXPECT_LT(Part("UITutorialDialog/Box/TxtMsg").Text().size(), line.size());
    Seconds(1.0);  // at speed 5, a hundred letters a second
    EXPECT_EQ(Part("UITutorialDialog/Box/TxtMsg").Text(), line);
    EXPECT_TRUE(Part("UITutorialDialog/Box/CloseArrow").Shown());
    EXPECT_EQ(Page(), FIRST_LINE);

    Part("UITutorialDialog/BtnNext").Tap(*run.engine);
    EXPECT_EQ(BusEar::heard, std::vector<std::string>{"DialogComplete"});
    ASSERT_TRUE(run.RunUntil([] { return Page() == JUNK_PAGE; }, 2.0)) << Said();
    EXPECT_FALSE(Part("UITutorialDialog/Box").Shown());
}

// The spot starts at ten times the target's size, zooms to the size + 5 in 0.25 s with the screen locked until
// it ends; spot and finger stand on a world target and follow it in the frame the camera pans. Without a button
// on the target nothing of the focus catches taps.
TEST_F(TutorialPresentationTest, TheSpotZoomsOntoAWorldTargetAndFollowsItAsTheCameraPans) {
    ASSERT_TRUE(run.RunUntil([] { return Page() == FIRST_LINE; }, 5.0)) << Said();
    ShowFingerTouch(JUNK_PAGE);
    const FocusObject* junk = FocusObjectManager::FindFocusObject(FocusObjectType::Junk);
    ASSERT_NE(junk, nullptr);
    const platform::Vector2 size = junk->GetSize();
    platform::RectTransform* spot = RectOf(Part("UIFocus/Spot"));
    ASSERT_NE(spot, nullptr);
    EXPECT_FLOAT_EQ(spot->sizeDelta().x, size.x * 10.0f);
    EXPECT_FLOAT_EQ(RectOf(Part("UIFocus/Button"))->sizeDelta().y, size.y);
    EXPECT_TRUE(UIManager::Instance()->IsScreenLock());
    Seconds(0.2);
    EXPECT_TRUE(UIManager::Instance()->IsScreenLock());
    Seconds(0.1);
    EXPECT_NEAR(spot->sizeDelta().x, size.x + 5.0f, 1e-3f);
    EXPECT_NEAR(spot->sizeDelta().y, size.y + 5.0f, 1e-3f);
    EXPECT_FALSE(UIManager::Instance()->IsScreenLock());
    for (const char* image : {"UIFocus/Spot", "UIFocus/Button"})
        EXPECT_FALSE(Part(image).object()->GetComponent<platform::Image>()->raycastTarget()) << image;

    platform::Transform* cam = CameraManager::In()->mainCam()->transform();
    cam->position(cam->position() + platform::Vector3(0.0f, 1.5f, 0.0f));
    Frames(1);
    ExpectAt(Part("UIFocus/Spot"), ScreenOf(junk->transform()->position() + junk->offset));
    ExpectAt(Part("UIFinger/Finger"), ScreenOf(junk->transform()->position() + junk->fingerOffset));
    EXPECT_TRUE(Part("UIFinger/Finger").Shown());

    Part("UIFocus/Button").Tap(*run.engine);
    EXPECT_TRUE(BusEar::heard.empty());
}

// A target with a button: the spot and tap area catch taps, a tap clicks the target's own button and then sends
// "OnClickFocusButton".
TEST_F(TutorialPresentationTest, ATapOnTheFocusClicksTheTargetsButtonThenReportsIt) {
    ASSERT_TRUE(run.RunUntil([] { return Page() == FIRST_LINE; }, 5.0)) << Said();
    FocusObject* levelUp = FocusObjectManager::FindFocusObject(FocusObjectType::BtnFacLvUp);
    ASSERT_NE(levelUp, nullptr);
    ASSERT_NE(levelUp->btn.get(), nullptr);
    int clicks = 0;
    (void)levelUp->btn->onClick().AddListener([&clicks] { ++clicks; });
    ShowFingerTouch(LEVEL_UP_PAGE);
    Seconds(0.3);
    EXPECT_TRUE(Part("UIFocus/Button").object()->GetComponent<platform::Image>()->raycastTarget());
    // A HUD target stands on the world-space HUD canvas: the tap area goes to where its camera shows it.
    const platform::Vector3 seen =
        CameraManager::In()->hudCam()->WorldToScreenPoint(levelUp->transform()->position() + levelUp->offset);
    ExpectAt(Part("UIFocus/Button"), {seen.x, seen.y});
    Part("UIFocus/Button").Tap(*run.engine);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(BusEar::heard, std::vector<std::string>{"OnClickFocusButton"});

    // Exited, neither the spot nor the finger shows, and the target is let go.
    View()->OnExit();
    Frames(1);
    EXPECT_FALSE(Part("UIFocus/Spot").Shown());
    EXPECT_FALSE(Part("UIFinger/Finger").Shown());
}

// A target that is not there yet (a list cell not scrolled in) is reported once and found by the late pass when
// it registers; a destroyed target is let go and the spot stays where it was.
TEST_F(TutorialPresentationTest, AMissingTargetIsLoggedOnceAndFoundWhenItRegisters) {
    ASSERT_TRUE(run.RunUntil([] { return Page() == FIRST_LINE; }, 5.0)) << Said();
    const std::string cardPage = "Tutorial_ManagerUp_3";  // a manager card, absent from the lobby
    ShowFingerTouch(cardPage);
    Frames(3);
    EXPECT_EQ(Count("포커스오브젝트를 찾지 못했습니다"), 1) << Said();
    EXPECT_FALSE(UIManager::Instance()->IsScreenLock());

    platform::GameObject* card = platform::GameObject::CreateWith<platform::RectTransform>(
        "Card", UIManager::Instance()->GetRootLobby()->UICanvasRoot.get());
    dynamic_cast<platform::RectTransform*>(card->transform())->anchoredPosition({120.0f, -300.0f});
    FocusObject::Settings settings;
    settings.type = FocusObjectType::UIManagerSlotCard;
    card->AddComponent<FocusObject>(settings)->SetTarget("Managers_1");
    Frames(1);
    ExpectAt(Part("UIFocus/Spot"), ScreenProbe::Of(*card).Centre());
    ExpectAt(Part("UIFinger/Finger"), ScreenProbe::Of(*card).Centre());
    EXPECT_EQ(Count("포커스오브젝트를 찾지 못했습니다"), 1);

    const platform::Vector2 was = Part("UIFocus/Spot").Centre();
    platform::Object::Destroy(card);
    Frames(2);
    ExpectAt(Part("UIFocus/Spot"), was);
}

// Every shipped page that completes on a focus tap points at a kind whose markers in the shipped templates carry
// a button, so the tap can be made; the dismantle floor's level-up marker is one of them.
TEST_F(TutorialPresentationTest, FocusTapPagesPointAtMarkersWithButtons) {
    std::set<FocusObjectType> tapped;
    for (const auto& [key, row] : Tables::Tutorial::datas()) {
        const std::string& type = row.pageType();
        if (type == "Click" || type == "TouchManagerSlot" || type == "DismantleFactoryLvUp")
            tapped.insert(row.focusObjectType());
    }
    std::vector<FocusObject*> markers;
    for (FocusObject* marker : platform::Object::FindObjectsOfType<FocusObject>(true)) markers.push_back(marker);
    for (const std::string& path : platform::Prefab::PathsUnder("")) {
        const platform::Prefab* prefab = platform::Prefab::Find(path);
        platform::GameObject* copy = prefab != nullptr ? platform::Object::Instantiate(*prefab) : nullptr;
        if (copy == nullptr) continue;
        for (FocusObject* marker : copy->GetComponentsInChildren<FocusObject>(true)) markers.push_back(marker);
    }
    int found = 0;
    for (const FocusObject* marker : markers) {
        if (!tapped.contains(marker->type)) continue;
        ++found;
        EXPECT_NE(marker->btn.get(), nullptr) << Tessary::EnumToString(marker->type);
    }
    EXPECT_GT(found, 0);
}

// A new player taps through the first tutorials as a person would: each line, the junk until it breaks, the
// level-up button, the truck and the gift; then building the hammer workshop and cheering its worker. Each one
// starts as the one before ends, and each is played to its last page.
TEST_F(TutorialPresentationTest, ANewPlayerTapsThroughTheFirstTutorialsToTheirEnd) {
    ASSERT_TRUE(run.RunUntil([] { return Page() == FIRST_LINE; }, 5.0)) << Said();
    const auto tapAt = [this](platform::Vector2 at) {
        platform::Input::FeedTouch(0, platform::Input::FingerEvent::Down, at);
        Frames(1);
        platform::Input::FeedTouch(0, platform::Input::FingerEvent::Up, at);
        Frames(1);
    };
    const auto played = [] { return User::data()->playInfo()->IsPlayedTutorial("Tutorial_StaffClick_1"); };
    std::vector<std::string> pages;
    for (int tap = 0; tap < 600 && !played(); ++tap) {
        Seconds(0.5);
        // A purchase a page leads to asks first; the player agrees.
        bool agreed = false;
        for (platform::Button* button : platform::Object::FindObjectsOfType<platform::Button>(false)) {
            if (button->gameObject()->name() != "BtnYes") continue;
            ScreenProbe::Of(*button->gameObject()).Tap(*run.engine);
            agreed = true;
            break;
        }
        const std::string page = Page();
        if (agreed || page.empty()) continue;
        if (pages.empty() || pages.back() != page) pages.push_back(page);
        const auto* row = Tables::Tutorial::Get(page);
        ASSERT_NE(row, nullptr) << page;
        switch (row->tutorialType()) {
            case TutorialType::Dialog:
            case TutorialType::Reward:  // the gift's page takes a tap anywhere
                Part("UITutorialDialog/BtnNext").Tap(*run.engine);
                if (row->tutorialType() == TutorialType::Reward) tapAt(Part("UITutorialDialog/BtnNext").Centre());
                break;
            case TutorialType::FingerTouch: {
                const FocusObject* target =
                    FocusObjectManager::FindFocusObject(row->focusObjectType(), row->focusTarget());
                if (target == nullptr) break;  // not there yet: the page waits for it
                if (target->btn.get() != nullptr) {
                    Part("UIFocus/Button").Tap(*run.engine);
                    break;
                }
                // A world target: the player keeps the line busy (a worker takes a tap only with a product in
                // hand) and taps it.
                if (const FocusObject* junk = FocusObjectManager::FindFocusObject(FocusObjectType::Junk))
                    tapAt(ScreenOf(junk->tr->position()));
                tapAt(ScreenOf(target->tr->position()));
                break;
            }
            default:
                // The page waits on the world: the player keeps breaking junk, which fills the packer, and taps
                // what the page points at (the truck, to load it).
                if (const FocusObject* junk = FocusObjectManager::FindFocusObject(FocusObjectType::Junk))
                    tapAt(ScreenOf(junk->tr->position()));
                if (const FocusObject* target =
                        FocusObjectManager::FindFocusObject(row->focusObjectType(), row->focusTarget());
                    target != nullptr && target->locateType == FocusLocateType::World)
                    tapAt(ScreenOf(target->tr->position()));
                break;
        }
    }
    EXPECT_TRUE(played()) << "stopped on " << Page();
    std::vector<std::string> all;
    for (const auto& [group, count] :
         std::vector<std::pair<std::string, int>>{{"FirstStart", 8}, {"ManufactureBuy", 4}, {"StaffClick", 2}}) {
        for (int n = 1; n <= count; ++n) all.push_back("Tutorial_" + group + "_" + std::to_string(n));
        EXPECT_TRUE(User::data()->playInfo()->IsPlayedTutorial("Tutorial_" + group + "_1")) << group;
    }
    EXPECT_EQ(pages, all);
}
