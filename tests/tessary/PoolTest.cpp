/*
 * Checks a pool that keeps ready-made copies of prefabs, with one spawner for each prefab name.
 * Initialize creates the preloaded copies as inactive children of the pool, Spawn hands one out
 * under a chosen parent, and Despawn brings it back by matching the object's name to a spawner.
 * The name is therefore the link between a copy and its queue, and renaming a spawned copy breaks
 * that link.
 */
#include <gtest/gtest.h>

#include "Tessary/Pool/IPooler.h"
#include "Tessary/Pool/Pool.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "support/FreshEngineTest.h"

namespace {

// Counts OnGenerate calls, so a test can tell a newly made copy from a reused one.
struct Coin : platform::Component, Tessary::IPooler {
    int generated = 0;
    void OnGenerate() override { ++generated; }
};

class PoolTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        pool = Place<Tessary::Pool>("Pool_Fx");
        pool->Name = "Pool_Fx";
    }
    // The spawner's key is the last part of the path, so "Fx/Coin" is spawned as "Coin".
    platform::Prefab coin{"Fx/Coin", [](platform::GameObject& root) { root.AddComponent<Coin>(); }};
    // Shares its path with the prefab above, but starts at 100 so that a copy made from the wrong
    // prefab is noticed.
    platform::Prefab other{"Fx/Coin", [](platform::GameObject& root) { root.AddComponent<Coin>()->generated = 100; }};
    Tessary::Pool* pool = nullptr;
};

TEST_F(PoolTest, PreloadedCopiesAreReusedAndAnEmptyQueueGrowsByOne) {
    pool->AddSpawner(&coin, 3);
    pool->AddSpawner(&other, 1);  // the same name again: left out
    pool->Initialize();
    ASSERT_TRUE(pool->IsContains("Coin"));
    Tessary::Spawner& spawner = *pool->SpawnDic.at("Coin");
    EXPECT_EQ(spawner.idleCount(), 3u);
    EXPECT_EQ(pool->transform()->childCount(), 3u);
    platform::GameObject* scene = platform::GameObject::Create("Scene");
    std::vector<Coin*> spawned;
    // Three copies are preloaded and four are requested, so the last one has to be created on
    // demand.
    for (int i = 0; i < 4; ++i) spawned.push_back(pool->Spawn<Coin>("Coin", scene->transform()));
    EXPECT_EQ(spawner.idleCount(), 0u);
    EXPECT_EQ(spawner.inUseCount(), 4u);
    for (Coin* c : spawned) {
        ASSERT_NE(c, nullptr);
        // Exactly 1 means OnGenerate ran once, for preloaded and late copies alike. A copy of the
        // second prefab would show 101.
        EXPECT_EQ(c->generated, 1);
        EXPECT_EQ(c->gameObject()->name(), "Coin");
        EXPECT_TRUE(c->gameObject()->activeSelf());
        EXPECT_EQ(c->transform()->parent(), scene->transform());
    }
    pool->Despawn(spawned[0]);
    // If the second call queued the copy again, two later spawns could hand out the same object.
    pool->Despawn(spawned[0]);  // twice: nothing more
    EXPECT_EQ(spawner.idleCount(), 1u);
    EXPECT_FALSE(spawned[0]->gameObject()->activeSelf());
    EXPECT_EQ(spawned[0]->transform()->parent(), pool->transform());
    EXPECT_EQ(pool->Spawn<Coin>("Coin"), spawned[0]);
    pool->DespawnAll();
    EXPECT_EQ(spawner.idleCount(), 4u);
    EXPECT_EQ(spawner.inUseCount(), 0u);
}

TEST_F(PoolTest, MissingNamesRenamedCopiesAndDestroyedIdleCopies) {
    pool->AddSpawner(&coin, 1);
    pool->Initialize();
    platform::LogCapture log;
    EXPECT_EQ(pool->Spawn<Coin>(""), nullptr);
    EXPECT_EQ(pool->Spawn<Coin>("", nullptr), nullptr);
    // An empty name gives null silently, whereas an unknown name also logs an error.
    EXPECT_EQ(log.Lines().size(), 0u);
    EXPECT_EQ(pool->Spawn<Coin>("Gem", nullptr), nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Not Find Spawner // Name : Gem"));

    Coin* renamed = pool->Spawn<Coin>("Coin");
    renamed->gameObject()->name("Renamed");
    pool->Despawn(renamed);  // no spawner of that name: left where it is
    EXPECT_TRUE(renamed->gameObject()->activeSelf());

    // The only preloaded copy is still out under its new name, so this one is newly made.
    // Despawning it leaves a single idle entry.
    Coin* idle = pool->Spawn<Coin>("Coin");
    pool->Despawn(idle);
    platform::Object::Destroy(idle->gameObject());
    // The destroyed copy is still queued. This spawn takes that entry and returns null, and the
    // next one finds the queue empty and makes a fresh copy, so callers have to expect null.
    EXPECT_EQ(pool->Spawn<Coin>("Coin"), nullptr);  // that entry left the queue
    EXPECT_NE(pool->Spawn<Coin>("Coin"), nullptr);
}

}  // namespace

TEST_F(PoolTest, ADespawnedUIRectangleKeepsItsLayoutAndAWorldObjectItsPlace) {
    Tessary::Spawner spawner;
    spawner.Initialize(pool->transform());
    // The pool is moved away from the origin so that keeping the local position and keeping the
    // world position give different results.
    pool->transform()->position(platform::Vector3(100, 200, 0));
    platform::GameObject* canvas = platform::GameObject::Create("Canvas");
    canvas->transform()->position(platform::Vector3(5, 5, 0));

    platform::GameObject* panel = platform::GameObject::CreateWith<platform::RectTransform>("Panel", canvas->transform());
    panel->transform()->localPosition(platform::Vector3(10, 20, 0));
    platform::GameObject* crate = platform::GameObject::Create("Crate", canvas->transform());
    crate->transform()->localPosition(platform::Vector3(10, 20, 0));

    spawner.Despawn(panel);
    spawner.Despawn(crate);
    EXPECT_EQ(panel->transform()->parent(), pool->transform());
    // The rectangle keeps its local values under the new parent, since these carry its layout.
    EXPECT_EQ(panel->transform()->localPosition(), platform::Vector3(10, 20, 0));
    // The crate keeps its world position: canvas (5, 5) plus local (10, 20) gives (15, 25).
    EXPECT_EQ(crate->transform()->position(), platform::Vector3(15, 25, 0));
}
