/*
 * Checks when a particle system ends by itself. Steps of 0.1 seconds move the time: a one-shot of
 * 0.5 seconds still plays after four and has stopped after five, while a loop goes on until it is
 * stopped or cleared.
 */
#include "platform/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

TEST(ParticleSystemTest, AOneShotStopsAfterItsDurationALoopPlaysUntilStopped) {
    platform::Engine engine;
    auto* once = platform::GameObject::Create("Once")->AddComponent<platform::ParticleSystem>();
    once->main.duration = 0.5f;
    auto* loop = platform::GameObject::Create("Loop")->AddComponent<platform::ParticleSystem>();
    loop->main.loop = true;
    once->Play();
    loop->Play();
    engine.StepFrames(4, 0.1);
    EXPECT_TRUE(once->isPlaying());
    engine.StepFrames(1, 0.1);
    EXPECT_TRUE(once->isStopped());
    engine.StepFrames(20, 0.1);
    EXPECT_TRUE(loop->isEmitting());
    loop->Stop();
    EXPECT_TRUE(loop->isStopped());
    // Started again first, so that Clear is seen to end the emission itself.
    loop->Play();
    loop->Clear();
    EXPECT_FALSE(loop->isEmitting());
}
