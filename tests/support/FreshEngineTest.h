#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "Tessary/Singleton/SingletonRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "support/SaveFolder.h"
#include "platform/engine/StaticRegistries.h"

namespace testsupport {

// Each test runs on a fresh engine (manual clock) with every singleton registration emptied, before and after,
// so no test sees another's leftovers; the player's state (User) is one of them. Save files go to a folder of the
// test's own. Teardown also empties every static registry (templates, messages, scenes, resources, the broadcaster,
// switches, the data root, preferences, popup loans), so that a failed assertion that skipped a test's own clean-up
// never leaves a registration pointing into a finished test.
class FreshEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine = std::make_unique<platform::Engine>();
        Tessary::SingletonRegistry::ResetAll();
    }
    void TearDown() override {
        engine.reset();
        Tessary::SingletonRegistry::ResetAll();
        platform::StaticRegistries::ResetAll();
    }

    // Steps whole quarter-second frames covering `seconds` of game time.
    void Seconds(double seconds) { engine->StepFrames(static_cast<int>(seconds * 4 + 0.5), 0.25); }

    // Swaps the active scene for a new one, as a single-mode scene load does, and runs one frame.
    void ChangeScene() {
        platform::Scene* old = engine->activeScene();
        engine->SetActiveScene(engine->CreateScene("Next"));
        engine->UnloadScene(old);
        engine->StepFrame();
    }

    template <class T>
    static T* Place(const char* name = "Placed") {
        return platform::GameObject::Create(name)->AddComponent<T>();
    }

    std::unique_ptr<platform::Engine> engine;
    SaveFolder saveFolder;
};

}  // namespace testsupport
