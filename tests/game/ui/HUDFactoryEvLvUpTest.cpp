/*
 * Checks the effect shown when a factory evolves: it writes the new evolution rate, plays its clip
 * and ends itself when the clip is over. The fixture builds the widget by hand around a real
 * factory model and the registered clip, and the tests step the engine frame by frame. The exits()
 * counter tells them when, and how many times, the effect has ended.
 */
#include "ui/hud/HUDFactoryEvLvUp.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>

#include "Tessary/Text/StringEx.h"
#include "game/ui/FactoryWidgetFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/render/Animation.h"
#include "platform/render/AnimationClip.h"
#include "platform/ui/Label.h"
#include "tables/FactoryEvolution.h"
#include "tables/TableFactoryData.h"
#include "ui/hud/HudAnimations.h"
#include "ui/text/TMPText.h"
#include "world/ManufactureFactoryModel.h"

namespace {

constexpr const char* FAC = "Factory_1_1_3";

class HUDFactoryEvLvUpTest : public factorywidget::FactoryWidgetTest {
protected:
    void SetUp() override {
        FactoryWidgetTest::SetUp();
        // The factory is added to the user data before the model is built from the same key.
        data->facInfo()->AddFactory(FAC, true);
        model = std::make_unique<ManufactureFactoryModel>(nullptr, FAC, "World_1_1");
        UI::HUDFactoryEvLvUp::RegisterMessages();
        auto* go = platform::GameObject::Create("HUDFactoryEvLvUp");
        platform::GameObject::Create("Body", go->transform());
        effect = go->AddComponent<UI::HUDFactoryEvLvUp>();
        auto* text = platform::GameObject::Create("TxtRatio", go->transform());
        text->AddComponent<platform::Label>();
        effect->txtRatio = text->AddComponent<UI::TMPText>();
        clip = HudAnimations::Clip(UI::HUDFactoryEvLvUp::TEMPLATE);
        auto* clips = go->AddComponent<platform::Animation>();
        clips->clip(clip);
        effect->anim = clips;
    }
    std::unique_ptr<ManufactureFactoryModel> model;
    UI::HUDFactoryEvLvUp* effect = nullptr;
    std::shared_ptr<const platform::AnimationClip> clip;
};

TEST_F(HUDFactoryEvLvUpTest, ShowsTheNewEvolutionRateAndEndsWhenItsClipHasPlayed) {
    ASSERT_NE(clip, nullptr);
    // std::any remembers the exact static type it is given. The cast to FactoryModel* matters,
    // because a ManufactureFactoryModel* would count as a different type.
    effect->OnEnter(std::any(static_cast<FactoryModel*>(model.get())));
    const float rate = Tables::FactoryEvolution::GetEvRate(model->tblFac()->evLvUpType(), model->evLv());
    EXPECT_EQ(effect->txtRatio->text(), StringEx::ToX(rate));

    const unsigned exits = effect->exits();
    // The clip length is turned into frames at 60 per second. Two frames before the end the count
    // must be unchanged, and two frames after it must have risen by one. A clip of 1 s, for
    // example, is checked at frames 58 and 62.
    const int frames = static_cast<int>(clip->length() * 60.0f);
    engine->StepFrames(frames - 2, 1.0 / 60.0);
    EXPECT_EQ(effect->exits(), exits);
    engine->StepFrames(4, 1.0 / 60.0);
    EXPECT_EQ(effect->exits(), exits + 1);

    // Entered again, it plays its clip from the start and ends once more.
    effect->OnEnter(std::any(static_cast<FactoryModel*>(model.get())));
    // Half a clip and then a whole one make one and a half clip lengths: enough for the second run
    // to end, too short for a third.
    engine->StepFrames(frames / 2, 1.0 / 60.0);
    EXPECT_EQ(effect->exits(), exits + 1);
    engine->StepFrames(frames, 1.0 / 60.0);
    EXPECT_EQ(effect->exits(), exits + 2);
}

TEST_F(HUDFactoryEvLvUpTest, AWrongParameterIsLoggedAndHiddenAndAMissingClipEndsItAtOnce) {
    platform::LogCapture log;
    effect->OnEnter(std::any(std::string(FAC)));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "HUDFactoryEvLvUp"));
    EXPECT_FALSE(effect->gameObject()->activeSelf());

    // The rejected parameter hid the object, so it is switched on again before the second failure
    // is tried.
    effect->gameObject()->SetActive(true);
    effect->anim->clip(nullptr);
    // Counted after the bad entry, so the single extra exit below belongs to the missing clip
    // alone.
    const unsigned exits = effect->exits();
    effect->OnEnter(std::any(static_cast<FactoryModel*>(model.get())));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no clip to play"));
    EXPECT_EQ(effect->exits(), exits + 1);
}

}  // namespace
