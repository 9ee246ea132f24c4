/*
 * Drives scene loading through an engine stepped frame by frame: blocking, asynchronous, additive
 * and failed loads, unloading, and what a new engine forgets. The fixture registers two scenes,
 * each with a builder that creates its objects, and records load and unload events as text, so a
 * test can check their order. Asynchronous operations are watched over the frames a test steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

using namespace platform;

namespace {

class Finder : public Component {};

// Looks in Awake for a component that its scene builds after it.
class Seeker : public Component {
public:
    bool foundInAwake = false;

protected:
    // Finds nothing if it runs while the scene is still being built, since the Finder is created
    // after this component.
    void Awake() override { foundInAwake = Object::FindObjectOfType<Finder>() != nullptr; }
};

class SceneManagerTest : public ::testing::Test {
protected:
    SceneManagerTest() {
        SceneManager::Register("Title", 2, [](Scene&) {
            GameObject::Create("TitleRoot")->AddComponent<Seeker>();
            GameObject::Create("TitleOther")->AddComponent<Finder>();
        });
        SceneManager::Register("Lobby", 3, [](Scene&) { GameObject::Create("LobbyRoot"); });
        SceneManager::AddSceneLoaded([this](Scene& s, LoadSceneMode) {
            events.push_back("loaded " + s.name() + " " + std::to_string(s.buildIndex()));
        });
        SceneManager::AddSceneUnloaded(
            [this](Scene& s) { events.push_back("unloaded " + s.name() + " " + std::to_string(s.buildIndex())); });
    }
    // The registrations are taken back while the engine still lives, since members are destroyed
    // after this body.
    ~SceneManagerTest() override {
        SceneManager::Unregister("Title");
        SceneManager::Unregister("Lobby");
    }

    // Declared before the engine, so it is built first and destroyed last: a listener called
    // during the engine's teardown would still find a live list.
    std::vector<std::string> events;
    Engine engine;
};

TEST_F(SceneManagerTest, SynchronousLoadReplacesTheScenesButNotThePersistentObjects) {
    ASSERT_TRUE(SceneManager::LoadScene("Title"));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Title");
    // Weak references turn empty once their object is destroyed, which lets the checks after the
    // next load tell which of the two objects survived.
    WeakRef<GameObject> titleRoot = GameObject::Find("TitleRoot");
    ASSERT_TRUE(titleRoot);
    EXPECT_TRUE(titleRoot->GetComponent<Seeker>()->foundInAwake);  // hooks ran after the whole scene was built
    GameObject* keeper = GameObject::Create("Keeper");
    Object::DontDestroyOnLoad(keeper);
    WeakRef<GameObject> keeperRef = keeper;

    // Drops "loaded Title 2", so only the next load's events are compared.
    events.clear();
    ASSERT_TRUE(SceneManager::LoadScene(3));
    EXPECT_EQ(events, (std::vector<std::string>{"unloaded Title 2", "loaded Lobby 3"}));
    EXPECT_FALSE(titleRoot);
    EXPECT_TRUE(keeperRef);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_NE(GameObject::Find("LobbyRoot"), nullptr);
}

TEST_F(SceneManagerTest, AsynchronousLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    SceneManager::LoadScene("Title");
    auto op = SceneManager::LoadSceneAsync("Lobby");
    // Set before the first frame; otherwise the load could activate the scene within the six steps
    // below.
    op->allowSceneActivation(false);
    bool completed = false;
    op->OnCompleted([&](AsyncOperation&) { completed = true; });
    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) {
        engine.StepFrame();
        progress.push_back(op->progress());
    }
    EXPECT_LT(progress[0], 0.9f);
    EXPECT_FLOAT_EQ(progress[5], 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Title");

    op->allowSceneActivation(true);
    engine.StepFrame();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->succeeded());
    EXPECT_TRUE(completed);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Lobby");
    EXPECT_EQ(events.back(), "loaded Lobby 3");
}

TEST_F(SceneManagerTest, UnknownScenesAreLoggedAndFailInsteadOfHanging) {
    LogCapture log;
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    auto byName = SceneManager::LoadSceneAsync("Nowhere");
    auto byIndex = SceneManager::LoadSceneAsync(42);
    // Done without a single frame stepped, so code waiting on a failed load goes on at once.
    EXPECT_TRUE(byName->isDone());
    EXPECT_TRUE(byName->failed());
    EXPECT_TRUE(byIndex->failed());
    // One error for each of the three refused requests.
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Scene 'Nowhere' couldn't be loaded"));
    EXPECT_TRUE(events.empty());
}

TEST_F(SceneManagerTest, AdditiveLoadKeepsTheActiveSceneAndUnloadCompletesAFrameLater) {
    SceneManager::LoadScene("Title");
    SceneManager::LoadScene("Lobby", LoadSceneMode::Additive);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Title");
    EXPECT_EQ(GameObject::Find("LobbyRoot")->scene()->name(), "Lobby");

    auto op = SceneManager::UnloadSceneAsync("Lobby");
    // The objects go and the event is sent within the call itself; only the operation waits for
    // later frames.
    EXPECT_EQ(GameObject::Find("LobbyRoot"), nullptr);
    EXPECT_EQ(events.back(), "unloaded Lobby 3");
    EXPECT_FALSE(op->isDone());
    engine.StepFrame();
    engine.StepFrame();
    EXPECT_TRUE(op->isDone());
}

TEST(SceneManagerReset, AFreshEngineForgetsTheListenersOfTheLastOne) {
    int calls = 0;
    SceneManager::Register("Solo", 0, [](Scene&) {});
    {
        Engine first;
        SceneManager::AddSceneLoaded([&](Scene&, LoadSceneMode) { ++calls; });
        SceneManager::LoadScene("Solo");
    }
    // Had the listener survived, the load under this engine would raise calls to 2.
    Engine second;
    SceneManager::LoadScene("Solo");
    EXPECT_EQ(calls, 1);
    SceneManager::Unregister("Solo");
}

}  // namespace
