/*
 * Plays reward fly-ins through a RewardObjectManager and follows the in-flight entry in
 * RuntimeDataManager frame by frame. Play adds the whole amount to the entry at once, splits it
 * over at most maxCount icons, and each landing takes one share back. The tests cover truncated
 * shares, overlapping fly-ins, amounts too small for an icon, a missing icon template, a missing
 * target and a manager destroyed in mid-flight. The pool prefab has to be registered before the
 * pool is initialized.
 */
#include "ui/RewardObjectManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Tessary/Pool/Pool.h"
#include "flow/PoolManager.h"
#include "flow/PoolName.h"
#include "flow/RewardObjectConfig.h"
#include "flow/RuntimeDataManager.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "support/FreshEngineTest.h"
#include "ui/RewardObject.h"
#include "ui/sequence/SequenceMoveStraight.h"
#include "ui/sequence/Sequencer.h"
#include "kinds/AssetKind.h"
#include "kinds/BigsetKind.h"

using Tessary::BigNum;
using Tessary::RewardObject;
using Tessary::RewardObjectManager;
using platform::Vector3;

namespace {

constexpr const char* GEM = "Reward_Asset_Gem";      // an asset reward flying as "SeqReward_Gem" to UITopGem
constexpr const char* MONEY = "Reward_Bigset_Money";  // its icon "SeqReward_Money" is left out of the pool
constexpr int GEM_KIND = static_cast<int>(AssetKind::Gem);

// The reward-object pool holds one icon, "SeqReward_Gem": a straight flight of 0.5 s.
class RewardObjectManagerTest : public testsupport::FreshEngineTest {
protected:
    // The order matters: the icon prefab is built first, then the pool prefab that refers to it is
    // registered under the pool path, and then InitializePool can find it there.
    void SetUp() override {
        FreshEngineTest::SetUp();
        icon = std::make_unique<platform::Prefab>("Items/SeqReward_Gem", [](platform::GameObject& root) {
            root.AddComponent<platform::SpriteRenderer>();
            root.AddComponent<RewardObject>();
            root.AddComponent<Tessary::SequenceMoveStraight>()->duration = 0.5f;
            root.AddComponent<Tessary::Sequencer>();
        });
        // The lambda keeps this raw pointer, so icon has to live as long as the registration;
        // TearDown removes the registration before the fixture's members are destroyed.
        const platform::Prefab* prefab = icon.get();
        platform::Prefab::Register(std::string(PoolManager::POOL_PATH) + "/" + PoolName::SeqObject,
                                   [prefab](platform::GameObject& root) {
                                       auto* pool = root.AddComponent<Tessary::Pool>();
                                       pool->Name = PoolName::SeqObject;
                                       pool->AddSpawner(prefab, 0);
                                   });
        PoolManager::Instance()->InitializePool(PoolName::SeqObject);
        config.maxCount = 20;
        config.spawnTerm = 0.05f;
        manager = Place<RewardObjectManager>("RewardObjectManager");
        // The manager keeps a pointer to the fixture's config, so a test can still change maxCount
        // after SetUp, as the truncation test does.
        manager->config = &config;
    }
    void TearDown() override {
        FreshEngineTest::TearDown();
        platform::Prefab::Unregister(std::string(PoolManager::POOL_PATH) + "/" + PoolName::SeqObject);
    }

    static int64_t Gems() { return RuntimeDataManager::In()->asset[GEM_KIND]; }
    // One frame lasts as long as spawnTerm, 0.05 s, so a 0.5 s flight takes about ten frames.
    void Frame() { engine->StepFrame(0.05); }

    std::unique_ptr<platform::Prefab> icon;
    RewardObjectConfig config;
    RewardObjectManager* manager = nullptr;
};

}  // namespace

TEST_F(RewardObjectManagerTest, HundredGemsFlyAsTwentyIconsEachHandingBackFive) {
    manager->Play({5, 0, 0}, {0, 5, 0}, GEM, BigNum(100));
    EXPECT_EQ(Gems(), 100);
    int64_t last = Gems();
    int landings = 0;
    // Stops as soon as the entry is empty; the limit of 60 frames, 3 s, keeps a fly-in that never
    // ends from hanging the test.
    for (int i = 0; i < 60 && Gems() > 0; ++i) {
        Frame();
        if (Gems() != last) {
            // 100 gems over 20 icons is 5 each, so a drop within one frame has to be a multiple of
            // 5, even if two icons land together.
            EXPECT_EQ((last - Gems()) % 5, 0);
            landings += static_cast<int>((last - Gems()) / 5);
            last = Gems();
        }
    }
    EXPECT_EQ(landings, 20);
    EXPECT_EQ(Gems(), 0);
}

TEST_F(RewardObjectManagerTest, TruncatedSharesLeaveTheRestUntilTheLastArrivalStep) {
    config.maxCount = 3;
    manager->Play({5, 0, 0}, {0, 5, 0}, GEM, BigNum(10));
    std::vector<int64_t> seen;
    for (int i = 0; i < 40; ++i) {
        Frame();
        // Records a value when it differs from the last one, so the list shows the steps of the
        // entry and not the frames between them.
        if (seen.empty() || seen.back() != Gems()) seen.push_back(Gems());
    }
    // Three shares of 3 land; the last-arrival step, checked later in the frame of the third landing, takes the 1
    // that truncation left.
    EXPECT_EQ(seen, (std::vector<int64_t>{10, 7, 4, 0}));
}

TEST_F(RewardObjectManagerTest, OverlappingFlyInsOfOneKindAddUpAndEachTakesBackOnlyItsOwn) {
    manager->Play({5, 0, 0}, {0, 5, 0}, GEM, BigNum(100));
    for (int i = 0; i < 5; ++i) Frame();
    // Some icons of the first fly-in may still be waiting or flying here, so the second Play is
    // checked against what is left and not against 100.
    const int64_t firstLeft = Gems();
    manager->Play({5, 0, 0}, {0, 5, 0}, GEM, BigNum(40));
    EXPECT_EQ(Gems(), firstLeft + 40);
    int64_t lowest = Gems();
    for (int i = 0; i < 80; ++i) {
        Frame();
        lowest = std::min(lowest, Gems());
        // Until the second's first icon lands, the first's landings never eat into the second's 40.
        if (i < 8) {
            // Eight frames are 0.4 s, less than one 0.5 s flight, so none of the second fly-in's
            // icons has landed yet.
            EXPECT_GE(Gems(), 40);
        }
    }
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(Gems(), 0);
}

TEST_F(RewardObjectManagerTest, AnAmountBelowOneFliesNothingAndClearsItsEntry) {
    // 0.5 gives no whole icon, yet the entry still gets the amount at once; with no landing to
    // take it back, the following frames have to clear it.
    manager->Play({0, 0, 0}, {0, 5, 0}, MONEY, BigNum(0.5));
    EXPECT_EQ(RuntimeDataManager::In()->bigset[static_cast<int>(BigsetKind::Money)], BigNum(0.5));
    Frame();
    Frame();
    EXPECT_EQ(RuntimeDataManager::In()->bigset[static_cast<int>(BigsetKind::Money)], BigNum());
}

TEST_F(RewardObjectManagerTest, AMissingTemplateCountsItsIconsAsLanded) {
    int arrived = 0;
    int last = 0;
    // This overload takes an icon count and two callbacks: the first runs for each icon, the
    // second once after the last. Both must still run without a template, or code waiting for the
    // end would never continue.
    manager->Play(nullptr, {0, 0, 0}, {0, 5, 0}, MONEY, 4, [&] { ++arrived; }, [&] { ++last; });
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(arrived, 4);
    EXPECT_EQ(last, 1);
}

TEST_F(RewardObjectManagerTest, WithoutAFocusTargetTheIconsFlyToTheOrigin) {
    platform::LogCapture logs;
    // Without a destination argument the manager looks for a focus target by name, here UITopGem.
    // None is placed, so it logs the miss and uses the origin.
    manager->Play({5, 5, 0}, GEM, BigNum(1));
    EXPECT_TRUE(logs.Contains("RewardObjectManager FindTarget UITopGem"));
    auto* flying = platform::Object::FindObjectOfType<RewardObject>();
    ASSERT_NE(flying, nullptr);
    EXPECT_EQ(flying->GetDestPos(), Vector3(0, 0, 0));
    EXPECT_EQ(flying->GetCurPos(), Vector3(5, 5, 0));
}

TEST_F(RewardObjectManagerTest, AFlyInCutShortByTheManagersEndGivesItsRemainderBack) {
    RuntimeDataManager::In()->asset[GEM_KIND] = 7;  // another fly-in's, whatever it is
    manager->Play({5, 0, 0}, {0, 5, 0}, GEM, BigNum(100));
    // 0.6 s is past the first landing at about 0.5 s but well before the twentieth, so the entry
    // lies between 7 and 107.
    for (int i = 0; i < 12; ++i) Frame();
    ASSERT_LT(Gems(), 107);
    ASSERT_GT(Gems(), 7);
    platform::Object::Destroy(manager->gameObject());
    Frame();
    // Back to 7 and not 0: the manager subtracts what its own fly-in still holds and leaves the
    // rest of the shared entry alone.
    EXPECT_EQ(Gems(), 7);
}
