/*
 * Checks the earlier map on a hierarchy put together in SetUp, without opening it through the UI
 * state manager. Show enters the model with a parameter and then hands the model to the view;
 * TearDown exits the view before the model. One test calls a chapter map directly to fix how a
 * world key becomes pin states. The other two run the timed sequences, the character's jump to a
 * new world and the change of chapter, and compare the map before and after.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ProgressionRun.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/MapConfig.h"
#include "ui/UISpineRenderer.h"
#include "ui/progression/UIChapterMap.h"
#include "ui/progression/UIPopWorldMapState.h"
#include "ui/progression/UIPopWorldMapView.h"
#include "ui/widget/UIWorldMap.h"

using namespace progressiontest;

namespace {

using UI::MapState;
using ShowType = UIPopWorldMapParam::ShowType;

// The earlier map built by hand: two chapters of pins, a character and a close button, over a small config.
class UIPopWorldMapTest : public ProgressionRun {
protected:
    void SetUp() override {
        ProgressionRun::SetUp();
        // The three states differ only in red, 0.1, 0.5 and 0.9, so the red channel of a pin's
        // image is enough to tell which state it shows.
        config.mapInfos[MapState::Dirty] = {platform::Color(0.1f, 0, 0, 1), nullptr, platform::Color::white()};
        config.mapInfos[MapState::Clean] = {platform::Color(0.5f, 0, 0, 1), nullptr, platform::Color::white()};
        config.mapInfos[MapState::Current] = {platform::Color(0.9f, 0, 0, 1), nullptr, platform::Color::white()};
        // One side colour per chapter, by index: green for the first and blue for the second. The
        // tests tell them apart by reading g or b.
        config.mapSideColor = {platform::Color(0, 1, 0, 1), platform::Color(0, 0, 1, 1)};
        config.worldFalshTime = 0.4f;
        config.worldCurve = platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        config.pinDuration = 0.2f;
        config.pinMoveDuration = 0.6f;
        config.pinJumpPower = 30.0f;
        config.pinJumpCount = 2;
        root = platform::GameObject::CreateWith<platform::RectTransform>("UIPopWorldMap");
        view = root->AddComponent<UIPopWorldMapView>();
        // The view is given the address of the fixture's own member, so config has to stay alive
        // for as long as the view uses it.
        view->config = &config;
        // The pin counts fit the worlds of the first two chapters, seven and nine.
        for (int pins : {7, 9}) {
            auto* chapter = platform::GameObject::CreateWith<platform::RectTransform>("Chapter", root->transform());
            auto* map = chapter->AddComponent<UIChapterMap>();
            for (int k = 0; k < pins; ++k) {
                auto* pin = platform::GameObject::CreateWith<platform::RectTransform>("Pin", chapter->transform());
                auto* cell = pin->AddComponent<UI::UIWorldMap>();
                cell->imgMap = pin->AddComponent<platform::Image>();
                auto* icon = platform::GameObject::CreateWith<platform::RectTransform>("Icon", pin->transform());
                // Icons stand 100 apart, so the character's x names the pin it reached: 200 is the
                // third pin, index 2.
                icon->transform()->localPosition({100.0f * static_cast<float>(k), 0.0f, 0.0f});
                cell->imgIcon = icon->AddComponent<platform::Image>();
                map->worldMaps.emplace_back(cell);
            }
            view->chapters.emplace_back(map);
        }
        view->imgMapSide = platform::GameObject::CreateWith<platform::RectTransform>("Side", root->transform())
                               ->AddComponent<platform::Image>();
        view->imgCover = platform::GameObject::CreateWith<platform::RectTransform>("Cover", root->transform())
                             ->AddComponent<platform::Image>();
        view->btnClose = platform::GameObject::CreateWith<platform::RectTransform>("BtnClose", root->transform())
                             ->AddComponent<platform::Button>();
        view->spine = platform::GameObject::CreateWith<platform::RectTransform>("Character", root->transform())
                          ->AddComponent<UISpineRenderer>();
    }
    void Show(ShowType type, const char* worldKey) {
        model.OnEnter<UIPopWorldMapState>(UIPopWorldMapParam::Create(type, worldKey));
        view->OnEnter(&model);
    }
    // The pin state test never calls Show, so both OnExit calls must also cope with a view and a
    // model that were not entered.
    void TearDown() override {
        view->OnExit();
        model.OnExit();
        ProgressionRun::TearDown();
    }
    // Takes an index from 0, unlike a chapter number: States(0) reads the first chapter.
    std::vector<MapState> States(size_t chapter) const {
        std::vector<MapState> out;
        for (const auto& pin : view->chapters[chapter]->worldMaps) out.push_back(pin->state);
        return out;
    }

    MapConfig config;
    UIPopWorldMapModel model;
    platform::GameObject* root = nullptr;
    UIPopWorldMapView* view = nullptr;
};

}  // namespace

TEST_F(UIPopWorldMapTest, PinStatesFollowTheWorldNumber) {
    UIChapterMap* map = view->chapters[0].get();
    // OnRefresh shows the named world as the current one: World_1_3 is index 2, the pins before it
    // are Clean and those after it Dirty.
    map->OnRefresh(config, "World_1_3");
    EXPECT_EQ(States(0), (std::vector<MapState>{MapState::Clean, MapState::Clean, MapState::Current, MapState::Dirty,
                                                MapState::Dirty, MapState::Dirty, MapState::Dirty}));
    // OnWorldChange takes the same key but shows the moment before the move: index 1 is still
    // Current, and World_1_3 itself is Dirty.
    map->OnWorldChange(config, "World_1_3");
    EXPECT_EQ(States(0)[0], MapState::Clean);
    EXPECT_EQ(States(0)[1], MapState::Current);
    EXPECT_EQ(States(0)[2], MapState::Dirty);
    map->OnAllClearWorldMap(config);
    // Even with all worlds cleared the last pin stays Current and not Clean; the chapter change
    // starts from this picture.
    EXPECT_EQ(States(0).back(), MapState::Current);
    EXPECT_EQ(States(0)[5], MapState::Clean);
    // The lookup returns the pin before the named world, here index 1 for World_1_3.
    EXPECT_EQ(map->GetPriWorldMap("World_1_3"), map->worldMaps[1].get());
    EXPECT_EQ(map->GetLastWorld(), map->worldMaps[6].get());
}

TEST_F(UIPopWorldMapTest, TheCharacterJumpsToTheNewWorldBeforeTheCloseIsPossible) {
    Show(ShowType::NextWorld, "World_1_3");
    EXPECT_FALSE(view->btnClose->interactable());
    EXPECT_TRUE(view->chapters[0]->gameObject()->activeSelf());
    EXPECT_FALSE(view->chapters[1]->gameObject()->activeSelf());
    EXPECT_EQ(view->imgMapSide->color().g, 1.0f);
    Step(0.3);
    EXPECT_TRUE(view->spine->gameObject()->activeSelf());
    Step(3.0);
    EXPECT_TRUE(view->btnClose->interactable());
    EXPECT_NEAR(view->spine->transform()->localPosition().x, 200.0f, 0.5f);
    // The pin for World_1_3 ends on the red of Current, 0.9, so the colour change has run to its
    // end as well as the jump.
    EXPECT_NEAR(view->chapters[0]->worldMaps[2]->imgMap->color().r, 0.9f, 0.02f);
}

TEST_F(UIPopWorldMapTest, TheChapterChangeFadesTheCoverAndSwapsTheMaps) {
    // The key lies in the second chapter, but the first is shown until the swap.
    Show(ShowType::NextChapter, "World_2_1");
    EXPECT_TRUE(view->chapters[0]->gameObject()->activeSelf());
    EXPECT_EQ(States(0).back(), MapState::Current);
    Step(4.0);
    EXPECT_FALSE(view->chapters[0]->gameObject()->activeSelf());
    EXPECT_TRUE(view->chapters[1]->gameObject()->activeSelf());
    EXPECT_EQ(view->imgMapSide->color().b, 1.0f);
    EXPECT_TRUE(view->btnClose->interactable());
    // The first pin's icon lies at x 0, while the last one of the old chapter lies at 600, so this
    // shows that the character moved over to the new chapter.
    EXPECT_NEAR(view->spine->transform()->localPosition().x, 0.0f, 0.5f);
}
