/*
 * Checks how PoolManager builds its pools from registered templates and which of them take back
 * their spawned copies when a world is left. The fixture registers one template per pool name
 * before the manager is initialized; the tests then spawn through the static Spawn and look at
 * where the copies hang.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "flow/PoolManager.h"
#include "flow/PoolName.h"
#include "platform/engine/LogCapture.h"
#include "support/FreshEngineTest.h"

namespace {

struct Item : platform::Component {};

// The first test expects the manager to hold exactly seven pools, so a pool added there needs an
// entry here and a new count.
const char* const ALL_POOLS[] = {PoolName::UI,  PoolName::Actor,  PoolName::FX,         PoolName::SeqObject,
                                 PoolName::HUD, PoolName::UISlot, PoolName::SoundObject};

// Each pool template lists one spawner named after its pool ("Pool_UI" spawns "Pool_UI_Item").
class PoolManagerTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        for (const char* pool : ALL_POOLS) {
            const std::string item = std::string(pool) + "_Item";
            items.emplace(pool, std::make_unique<platform::Prefab>(
                                    "Items/" + item, [](platform::GameObject& r) { r.AddComponent<Item>(); }));
            // The template lambda keeps this raw pointer, so items must own the prefab for as long
            // as a pool can spawn from it.
            const platform::Prefab* prefab = items.at(pool).get();
            platform::Prefab::Register(std::string(PoolManager::POOL_PATH) + "/" + pool,
                                       [pool, prefab](platform::GameObject& root) {
                                           auto* p = root.AddComponent<Tessary::Pool>();
                                           p->Name = pool;
                                           p->AddSpawner(prefab, 1);
                                       });
        }
    }
    void TearDown() override {
        // The engine goes down first, while items still owns the prefabs; the map is destroyed
        // with the fixture, after TearDown.
        FreshEngineTest::TearDown();
        for (const char* pool : ALL_POOLS)
            platform::Prefab::Unregister(std::string(PoolManager::POOL_PATH) + "/" + pool);
    }
    std::map<std::string, std::unique_ptr<platform::Prefab>> items;
};

TEST_F(PoolManagerTest, LeavingAWorldReturnsTheCopiesOfExactlyTheUiEffectAndRewardPools) {
    PoolManager* manager = PoolManager::Instance();
    manager->Initialize();
    ASSERT_EQ(manager->pools().size(), 7u);
    platform::GameObject* scene = platform::GameObject::Create("World");
    std::map<std::string, Item*> live;
    for (const char* pool : ALL_POOLS) {
        live[pool] = PoolManager::Spawn<Item>(std::string(pool) + "_Item", pool, scene->transform());
        ASSERT_NE(live[pool], nullptr) << pool;
        EXPECT_EQ(live[pool]->transform()->parent(), scene->transform());
    }
    PoolManager::OnExit();
    for (const char* pool : ALL_POOLS) {
        const bool returned = std::string(pool) == PoolName::UI || std::string(pool) == PoolName::FX ||
                              std::string(pool) == PoolName::SeqObject;
        // UI, FX and SeqObject copies must be inactive and out of the scene; Actor, HUD, UISlot
        // and SoundObject copies must stay active under it.
        EXPECT_EQ(live[pool]->gameObject()->activeSelf(), !returned) << pool;
        EXPECT_EQ(live[pool]->transform()->parent() == scene->transform(), !returned) << pool;
    }
    EXPECT_EQ(manager->UIPool()->transform()->parent(), manager->transform());
}

TEST_F(PoolManagerTest, ATemplateWithoutAPoolComponentIsLoggedAndGivesAnEmptyPool) {
    // Takes the place of the HUD template from SetUp, so it has to come before Initialize;
    // TearDown unregisters it by the same path.
    platform::Prefab::Register(std::string(PoolManager::POOL_PATH) + "/" + PoolName::HUD, [](platform::GameObject&) {});
    platform::LogCapture log;
    PoolManager::Instance()->Initialize();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Pool_HUD"));
    Tessary::Pool* hud = PoolManager::Instance()->HUDPool();
    ASSERT_NE(hud, nullptr);
    EXPECT_FALSE(hud->IsContains("Pool_HUD_Item"));
    EXPECT_EQ(PoolManager::Spawn<Item>("Pool_HUD_Item", PoolName::HUD, nullptr), nullptr);
}

}  // namespace
