/*
 * Checks how pooled particle effects are spawned, how they return to the pool by themselves or
 * through OnExit, and what they look like when reused. Effects come from PoolFx::Spawn and are
 * started with OnEnter; the pool is then asked whether they are still out.
 */
#include "modes/PoolSetup.h"
#include "world/ParticleFx.h"

#include <gtest/gtest.h>

#include "flow/PoolManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "support/FreshEngineTest.h"
#include "world/PoolFx.h"

namespace {

class ParticleFxTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        // A looping effect of the test's own beside the shipped ones (fx_hit: one 0.4 s system).
        platform::Prefab::Register("Prefabs/Fx/fx_test_loop", [](platform::GameObject& root) {
            root.AddComponent<platform::ParticleSystem>()->main = {0.3f, true};
            root.AddComponent<ParticleFx>();
        });
        // The looping prefab is registered before the pools are set up and initialised, so it is
        // there when they look for templates.
        PoolSetup::Register();
        PoolManager::Instance()->Initialize();
        holder = platform::GameObject::Create("Fx")->transform();
    }
    static bool Spawned(const ParticleFx* fx) { return PoolManager::Instance()->FxPool()->IsSpawned(fx); }

    platform::Transform* holder = nullptr;
};

}  // namespace

TEST_F(ParticleFxTest, AOneShotGoesBackAfterItsLongestSystemWhateverTheLifetimeAsked) {
    // Both lifetimes must end alike, as the 0.4 s system alone decides. The checks fall at 0.3 s
    // and 0.5 s, clear of 0.4 s, where summed steps of 0.1 could round either way.
    for (const float lifeTime : {0.0f, 5.0f}) {
        ParticleFx* fx = PoolFx::Spawn(PoolFx::fx_hit, holder);
        ASSERT_NE(fx, nullptr);
        fx->OnEnter(platform::Vector3(1, 2, 0), lifeTime);
        engine->StepFrames(3, 0.1);
        EXPECT_TRUE(Spawned(fx)) << lifeTime;
        engine->StepFrames(2, 0.1);
        EXPECT_FALSE(Spawned(fx)) << lifeTime;
    }
}

TEST_F(ParticleFxTest, ALoopStaysUntilItsLifetimeOrItsOwnerLetsItGo) {
    ParticleFx* fx = PoolFx::Spawn("fx_test_loop", holder);
    ASSERT_NE(fx, nullptr);
    fx->OnEnter(platform::Vector3(), 0.0f);
    // Over thirty rounds of the 0.3 s system: a lifetime of 0 sets no limit for a loop.
    Seconds(10);
    EXPECT_TRUE(Spawned(fx));
    fx->OnExit();
    EXPECT_FALSE(Spawned(fx));

    ParticleFx* again = PoolFx::Spawn("fx_test_loop", holder);
    EXPECT_EQ(again, fx);  // a pooled effect is the same object again
    again->OnEnter(platform::Vector3(), 1.0f);
    Seconds(1);
    EXPECT_FALSE(Spawned(again));
}

TEST_F(ParticleFxTest, GoingBackRestoresTheTemplatesTransform) {
    ParticleFx* fx = PoolFx::Spawn(PoolFx::fx_hit, holder);
    // Mirroring, size and rotation are all changed, so whichever is left behind shows on the next
    // spawn.
    fx->Flip(true);
    fx->SetScale(2.0f);
    fx->transform()->localEulerAngles(platform::Vector3(0, 0, 90));
    fx->OnExit();
    ParticleFx* again = PoolFx::Spawn(PoolFx::fx_hit, holder);
    ASSERT_EQ(again, fx);
    EXPECT_EQ(again->localScale(), platform::Vector3(1, 1, 1));
    EXPECT_NEAR(again->transform()->localEulerAngles().z, 0.0f, 1e-4f);
    // Unflipping must not bring back the scale of 2 from the earlier use.
    again->Flip(false);
    EXPECT_EQ(again->localScale(), platform::Vector3(1, 1, 1));
}

TEST_F(ParticleFxTest, AMissingTemplateIsLoggedOncePerNameAndAnswersNone) {
    platform::LogCapture log;
    EXPECT_EQ(PoolFx::Spawn("fx_nothing", holder), nullptr);
    EXPECT_EQ(PoolFx::Spawn("fx_nothing", holder), nullptr);
    EXPECT_EQ(PoolFx::Spawn("fx_neither", holder), nullptr);
    // Three failed spawns but two different names, hence two errors.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 2u);
}
