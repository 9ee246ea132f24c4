/*
 * Drives the engine through its public calls and checks the order and effect of what comes back.
 * Objects are made with static calls such as GameObject::Create, which take no engine argument and
 * work on whichever Engine currently exists. Frames advance when a test calls StepFrame or
 * StepFrames, so time and update counts are exact. Small components defined here write each hook
 * they receive into a journal or vector owned by the test, and the tests compare that record with
 * the expected sequence. Tests that must control the life of the engine themselves use TEST
 * instead of the fixture, since the fixture already holds one.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/MessageRegistry.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

using namespace platform;

namespace {

// Records every hook it gets, in order, into a shared journal.
struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& who, const char* what) { lines.push_back(who + ":" + what); }
    bool Has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    // std::count returns a signed difference, so the cast lets callers compare with unsigned
    // literals such as 1u without a signedness mismatch.
    size_t CountOf(const std::string& line) const {
        return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
    }
};

// Keeps a reference to the journal, not a copy, so the journal must live until the last OnDisable
// and OnDestroy have been delivered.
class Probe : public Component {
public:
    Probe(Journal& j, std::string id) : journal(j), who(std::move(id)) {}
    Journal& journal;
    std::string who;
    int updates = 0;
    bool throwInUpdate = false;

protected:
    void Awake() override { journal.Add(who, "Awake"); }
    void OnEnable() override { journal.Add(who, "OnEnable"); }
    void Start() override { journal.Add(who, "Start"); }
    void Update() override {
        // Counting and journaling come before the throw, so an update that fails is still counted
        // and recorded.
        ++updates;
        journal.Add(who, "Update");
        if (throwInUpdate) throw std::runtime_error("boom");
    }
    void LateUpdate() override { journal.Add(who, "LateUpdate"); }
    void OnDisable() override { journal.Add(who, "OnDisable"); }
    void OnDestroy() override { journal.Add(who, "OnDestroy"); }
};

// Adds a Probe to a fresh object during its first update.
class Spawner : public Component {
public:
    explicit Spawner(Journal& j) : journal(j) {}
    Journal& journal;
    Probe* spawned = nullptr;

protected:
    void Update() override {
        // The component goes onto the very object whose Update is running, so its component list
        // grows in the middle of the pass. The null check limits this to one spawn however many
        // frames follow.
        if (!spawned) spawned = gameObject()->AddComponent<Probe>(journal, "late");
    }
};

// googletest builds a new fixture object for each test, so every TEST_F starts with its own engine
// and an empty journal.
class EngineTest : public ::testing::Test {
protected:
    Journal journal;  // outlives the engine, whose teardown still writes to it
    Engine engine;
};

// The journal is compared before any frame is stepped, which shows that both hooks ran inside
// AddComponent itself. Start is left for a frame to deliver.
TEST_F(EngineTest, AwakeAndEnableRunInsideAddComponentOnAnActiveObject) {
    GameObject* go = GameObject::Create("A");
    Probe* p = go->AddComponent<Probe>(journal, "p");
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"p:Awake", "p:OnEnable"}));
    EXPECT_TRUE(p->hasAwoken());
    EXPECT_FALSE(p->hasStarted());
}

TEST_F(EngineTest, AwakeWaitsForActivationOnAnInactiveObject) {
    GameObject* go = GameObject::Create("A");
    // Deactivation has to come before AddComponent; on an active object both hooks would already
    // have run by the time the call returned.
    go->SetActive(false);
    go->AddComponent<Probe>(journal, "p");
    EXPECT_TRUE(journal.lines.empty());
    go->SetActive(true);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"p:Awake", "p:OnEnable"}));
}

TEST_F(EngineTest, StartRunsOnceBeforeTheFirstUpdateAlsoForComponentsAddedDuringUpdate) {
    GameObject* go = GameObject::Create("A");
    auto* spawner = go->AddComponent<Spawner>(journal);
    engine.StepFrame();
    ASSERT_NE(spawner->spawned, nullptr);
    EXPECT_FALSE(journal.Has("late:Start"));  // added during the update pass: starts next frame
    EXPECT_EQ(spawner->spawned->updates, 0);
    // Drops the Awake and OnEnable entries from the first frame, so that index 0 below is the
    // first thing the second frame wrote. Spawner itself writes nothing to the journal.
    journal.lines.clear();
    engine.StepFrames(2);
    EXPECT_EQ(journal.CountOf("late:Start"), 1u);
    EXPECT_EQ(journal.lines[0], "late:Start");
    EXPECT_EQ(journal.lines[1], "late:Update");
    // Three frames ran in all, but the first only created the probe, which leaves two updates.
    EXPECT_EQ(spawner->spawned->updates, 2);
}

TEST_F(EngineTest, DeactivatedObjectAndItsChildrenGetNoUpdatesAndAreDisabledDepthFirst) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent->transform());
    auto* pp = parent->AddComponent<Probe>(journal, "parent");
    auto* cp = child->AddComponent<Probe>(journal, "child");
    engine.StepFrame();
    journal.lines.clear();

    // Only the parent's own flag changes. The child keeps activeSelf true and is switched off
    // through its parent, which is why turning the parent on again is enough to bring it back.
    parent->SetActive(false);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"parent:OnDisable", "child:OnDisable"}));
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    engine.StepFrames(3);
    // The single update is the one from the frame stepped before deactivation; the three frames in
    // between added none.
    EXPECT_EQ(pp->updates, 1);
    EXPECT_EQ(cp->updates, 1);

    journal.lines.clear();
    parent->SetActive(true);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"parent:OnEnable", "child:OnEnable"}));
    engine.StepFrame();
    EXPECT_EQ(pp->updates, 2);
    EXPECT_FALSE(journal.Has("parent:Start"));  // start never runs twice
}

TEST_F(EngineTest, DisabledComponentSkipsUpdatesButKeepsItsObject) {
    GameObject* go = GameObject::Create("A");
    auto* p = go->AddComponent<Probe>(journal, "p");
    // Disabled before any frame has run, so Start is held back too. It is still owed and comes
    // with the first frame after the component is enabled again.
    p->enabled(false);
    EXPECT_TRUE(journal.Has("p:OnDisable"));
    engine.StepFrames(2);
    EXPECT_EQ(p->updates, 0);
    EXPECT_FALSE(p->hasStarted());
    p->enabled(true);
    engine.StepFrame();
    EXPECT_EQ(p->updates, 1);
}

TEST_F(EngineTest, EveryHolderSeesADestroyedComponentAsNullAndMemoryGoesAtFrameEnd) {
    GameObject* go = GameObject::Create("A");
    Probe* p = go->AddComponent<Probe>(journal, "p");
    // The three references cover the ways one can be made: from a raw pointer, from a reference to
    // a derived type, and as the Object base. All must turn null together, whatever type they are
    // seen through.
    WeakRef<Probe> first = p;
    WeakRef<Component> second = first;
    WeakRef<Object> third(p);
    Object::Destroy(p);
    EXPECT_EQ(journal.lines.back(), "p:OnDestroy");
    EXPECT_TRUE(journal.Has("p:OnDisable"));
    EXPECT_FALSE(first);
    EXPECT_TRUE(second == nullptr);
    EXPECT_EQ(third.get(), nullptr);
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    // The raw pointer can be handed over again here because no frame has ended since the first
    // Destroy. After the StepFrame below it must not be used.
    Object::Destroy(p);  // a second destroy does nothing
    EXPECT_EQ(journal.CountOf("p:OnDestroy"), 1u);
    engine.StepFrame();
    EXPECT_EQ(go->componentCount(), 1u);  // only the transform is left
}

TEST_F(EngineTest, DestroyingAnObjectDestroysItsChildrenDisablingBeforeDestroying) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent->transform());
    parent->AddComponent<Probe>(journal, "parent");
    child->AddComponent<Probe>(journal, "child");
    WeakRef<GameObject> childRef = child;
    journal.lines.clear();
    Object::Destroy(parent);
    // The whole hierarchy is disabled before the first OnDestroy, so a component's OnDestroy runs
    // when its relatives are already disabled but not all of them destroyed.
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"parent:OnDisable", "child:OnDisable", "parent:OnDestroy", "child:OnDestroy"}));
    EXPECT_FALSE(childRef);
    // The object leaves the scene at once, while the engine's object count is checked only after a
    // frame has ended and released the memory.
    EXPECT_EQ(engine.activeScene()->rootCount(), 0u);
    engine.StepFrame();
    EXPECT_EQ(engine.objectCount(), 0u);
}

TEST_F(EngineTest, DelayedDestroyHappensAtTheEndOfTheFrameItFallsDueOnGameTime) {
    GameObject* go = GameObject::Create("A");
    WeakRef<GameObject> ref = go;
    Object::Destroy(go, 0.1f);
    // Five frames of 0.01 bring game time to 0.05, half of the 0.1 delay.
    engine.StepFrames(5, 0.01);
    EXPECT_TRUE(ref);
    Time::timeScale(0.0f);
    // These frames add 0.2 of real time, more than the whole delay, so a countdown on real time
    // would destroy the object here.
    engine.StepFrames(20, 0.01);
    EXPECT_TRUE(ref);  // game time stands still
    Time::timeScale(1.0f);
    // Six more frames bring game time to 0.11. The one frame beyond 0.1 keeps the result from
    // hanging on float rounding.
    engine.StepFrames(6, 0.01);
    EXPECT_FALSE(ref);
}

TEST_F(EngineTest, AnExceptionInOneComponentIsLoggedWithNameAndTypeAndOthersStillUpdate) {
    LogCapture log;
    auto* bad = GameObject::Create("Bad")->AddComponent<Probe>(journal, "bad");
    auto* good = GameObject::Create("Good")->AddComponent<Probe>(journal, "good");
    bad->throwInUpdate = true;
    engine.StepFrames(2);
    EXPECT_EQ(good->updates, 2);
    EXPECT_EQ(bad->updates, 2);
    EXPECT_TRUE(journal.Has("good:LateUpdate"));
    // One error for each of the two frames: a component that throws is not switched off and is
    // called again in the next frame.
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Update of Probe on \"Bad\" threw: boom"));
}

TEST_F(EngineTest, PersistentObjectsSurviveDestroyingTheirSceneWhileOthersGo) {
    GameObject* keeper = GameObject::Create("Keeper");
    GameObject* child = GameObject::Create("KeeperChild", keeper->transform());
    GameObject* local = GameObject::Create("Local");
    // Passing the child moves the whole tree, so both objects are expected in the persistent scene
    // although the root was never named.
    Object::DontDestroyOnLoad(child);  // a child makes its root persistent
    EXPECT_EQ(keeper->scene(), engine.persistentScene());
    EXPECT_EQ(child->scene(), engine.persistentScene());
    WeakRef<GameObject> keeperRef = keeper, localRef = local;

    Scene* old = engine.activeScene();
    Scene* next = engine.CreateScene("Next", 1);
    // The new scene is made active before the old one is unloaded, so the engine has an active
    // scene throughout.
    engine.SetActiveScene(next);
    engine.UnloadScene(old);
    engine.StepFrame();
    EXPECT_TRUE(keeperRef);
    EXPECT_FALSE(localRef);
    // The persistent scene is not listed among the loaded ones, even though it still holds the
    // keeper.
    EXPECT_EQ(engine.loadedScenes(), std::vector<Scene*>{next});
}

// Two empty types, one derived from the other, are enough to tell an exact type match from a
// subclass match.
class Marker : public Component {};
class SpecialMarker : public Marker {};

TEST_F(EngineTest, FindObjectOfTypeLooksAtActiveObjectsInCreationOrderAndKnowsSubclasses) {
    EXPECT_EQ(Object::FindObjectOfType<Marker>(), nullptr);
    GameObject* hidden = GameObject::Create("Hidden");
    // The hidden object is made first on purpose. A search that ignored activity would return its
    // marker ahead of the others.
    hidden->SetActive(false);
    auto* hiddenMarker = hidden->AddComponent<Marker>();
    auto* special = GameObject::Create("S")->AddComponent<SpecialMarker>();
    auto* plain = GameObject::Create("P")->AddComponent<Marker>();
    plain->enabled(false);  // disabled components still count
    // Moves the plain marker to another scene, so the list below also shows that a search spans
    // scenes and still keeps creation order.
    Object::DontDestroyOnLoad(plain);

    EXPECT_EQ(Object::FindObjectOfType<Marker>(), special);
    EXPECT_EQ(Object::FindObjectOfType<Marker>(true), hiddenMarker);
    EXPECT_EQ(Object::FindObjectsOfType<Marker>(), (std::vector<Marker*>{special, plain}));
    EXPECT_EQ(Object::FindObjectOfType<SpecialMarker>(), special);
    Object::Destroy(special);
    EXPECT_EQ(Object::FindObjectOfType<Marker>(), plain);
}

TEST_F(EngineTest, TemplatesInstantiateAsCloneWithAwakeAfterTheWholeCopyIsBuilt) {
    // A local reference lets the builder capture the journal alone rather than the whole fixture.
    Journal& j = journal;
    // The builder runs on instantiation, not on registration. It receives the root and fills it,
    // and hooks of components added inside are held back until it returns, so "built" comes before
    // the first Awake.
    Prefab::Register("UI/Test/Panel", [&j](GameObject& root) {
        root.AddComponent<Probe>(j, "root");
        GameObject* button = GameObject::Create("Button", root.transform());
        button->AddComponent<Probe>(j, "button");
        j.lines.push_back("built");
    });
    GameObject* parent = GameObject::Create("Canvas");
    const Prefab* prefab = Prefab::Find("UI/Test/Panel");
    ASSERT_NE(prefab, nullptr);
    GameObject* copy = Object::Instantiate(*prefab, parent->transform());
    // The name is the last part of the registered path plus a suffix: "UI/Test/Panel" gives
    // "Panel(Clone)".
    EXPECT_EQ(copy->name(), "Panel(Clone)");
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"built", "root:Awake", "root:OnEnable", "button:Awake", "button:OnEnable"}));
    EXPECT_NE(copy->transform()->Find("Button"), nullptr);
    GameObject* atRoot = Object::Instantiate(*prefab);
    EXPECT_EQ(atRoot->transform()->parent(), nullptr);
    EXPECT_EQ(atRoot->scene(), engine.activeScene());
    EXPECT_EQ(Prefab::Find("UI/Test/Missing"), nullptr);
    // The registered builder refers to this test's journal, so it has to be removed before the
    // fixture goes away.
    Prefab::Unregister("UI/Test/Panel");
}

TEST_F(EngineTest, TimeScaleZeroFreezesScaledTimeButNotRealTime) {
    engine.StepFrames(10, 0.1);
    EXPECT_NEAR(Time::time(), 1.0, 1e-4);
    Time::timeScale(0.0f);
    // Ten frames at scale 0 add nothing to game time, but still count as frames and add 1.0 of
    // real time, giving 2.0 and 20.
    engine.StepFrames(10, 0.1);
    EXPECT_NEAR(Time::time(), 1.0, 1e-4);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 0.1, 1e-5);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 2.0, 1e-4);
    EXPECT_EQ(Time::frameCount(), 20);
    Time::timeScale(2.0f);
    engine.StepFrame(0.1);
    // At scale 2 a step of 0.1 adds 0.2 to the 1.0 reached before the freeze.
    EXPECT_NEAR(Time::time(), 1.2, 1e-4);
}

TEST_F(EngineTest, AStallIsCappedAtTheMaximumStep) {
    engine.StepFrame(5.0);
    EXPECT_NEAR(Time::deltaTime(), Time::maximumDeltaTime(), 1e-6);
    // Only the step given to game code is capped; the real clock takes the full 5 seconds.
    EXPECT_NEAR(Time::realtimeSinceStartup(), 5.0, 1e-4);
}

TEST(EngineReset, AFreshEngineStartsEmptyAndTheOldOnesHooksHaveRun) {
    Journal journal;
    {
        Engine first;
        GameObject::Create("A")->AddComponent<Probe>(journal, "p");
        first.StepFrames(3);
        // Left changed on purpose, so the check on the second engine shows that the scale is reset
        // with a new engine instead of carrying over.
        Time::timeScale(0.5f);
    }
    EXPECT_TRUE(journal.Has("p:OnDestroy"));
    Engine second;
    EXPECT_EQ(second.objectCount(), 0u);
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Object::FindObjectOfType<Probe>(), nullptr);
}

}  // namespace

namespace {

// Adds a field that a plain Transform lacks, so a copy made as the base type would be noticed.
class WideTransform : public platform::Transform {
public:
    float width = 0.0f;
};

// Turns each event and its flag into one word, so a single list shows both the order and the value
// that arrived.
class AppListener : public Component {
public:
    std::vector<std::string> heard;

protected:
    void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { heard.push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { heard.push_back("quit"); }
};

TEST_F(EngineTest, ApplicationEventsReachActiveObjectsAndQuitComesOnce) {
    auto* awake = GameObject::Create("On")->AddComponent<AppListener>();
    awake->enabled(false);  // disabled components still hear application events
    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    auto* asleep = off->AddComponent<AppListener>();
    engine.SendApplicationPause(true);
    engine.SendApplicationFocus(false);
    engine.SendApplicationQuit();
    // The repeated call must add nothing: the expected list below holds "quit" once.
    engine.SendApplicationQuit();
    EXPECT_EQ(awake->heard, (std::vector<std::string>{"pause", "blur", "quit"}));
    EXPECT_TRUE(asleep->heard.empty());
    EXPECT_TRUE(engine.isQuitting());
}

TEST_F(EngineTest, HierarchyPathsSiblingsAndWorldPlacement) {
    GameObject* root = GameObject::Create("Root");
    GameObject* panel = GameObject::Create("Panel", root->transform());
    GameObject* button = GameObject::Create("Button", panel->transform());
    GameObject* first = GameObject::Create("First", panel->transform());
    EXPECT_EQ(root->transform()->Find("Panel/Button"), button->transform());
    EXPECT_EQ(root->transform()->Find("Panel/Nope"), nullptr);
    first->transform()->SetAsFirstSibling();
    EXPECT_EQ(first->transform()->GetSiblingIndex(), 0u);
    EXPECT_EQ(button->transform()->GetSiblingIndex(), 1u);
    EXPECT_EQ(button->transform()->root(), root->transform());

    root->transform()->position({10, 0, 0});
    root->transform()->localScale({2, 2, 2});
    root->transform()->eulerAngles({0, 0, 90});
    panel->transform()->localPosition({1, 0, 0});
    // The local point (1, 0, 0) is scaled to (2, 0, 0), turned 90 degrees about z to (0, 2, 0),
    // then moved by the root's position to (10, 2, 0).
    EXPECT_EQ(panel->transform()->position(), Vector3(10, 2, 0));
    EXPECT_EQ(panel->transform()->right(), Vector3(0, 1, 0));
    EXPECT_NEAR(panel->transform()->eulerAngles().z, 90.0f, 1e-3f);

    // Keeping the world placement, and keeping the local one.
    panel->transform()->SetParent(nullptr, true);
    // With the world placement kept, the root's scale of 2 has to move into the panel's own local
    // scale once the parent is gone.
    EXPECT_EQ(panel->transform()->position(), Vector3(10, 2, 0));
    EXPECT_EQ(panel->transform()->localScale(), Vector3(2, 2, 2));
    panel->transform()->SetParent(root->transform(), false);
    // The local values stay as they are, so the panel's numbers no longer describe the same world
    // point now that the root applies to them again.
    EXPECT_EQ(panel->transform()->localPosition(), Vector3(10, 2, 0));

    LogCapture log;
    // The button is below the panel, which was put back under the root just above. The refused
    // call must leave the hierarchy unchanged and log an error.
    root->transform()->SetParent(button->transform());  // would be a cycle
    EXPECT_EQ(root->transform()->parent(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "own ancestor"));
}

TEST_F(EngineTest, EulerAnglesRoundTripInTheEngineOrder) {
    const Vector3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 45, 0}, {0, 0, 60}, {10, 20, 30}, {80, 200, 300}};
    for (const Vector3& e : cases) {
        const Quaternion q = Quaternion::Euler(e);
        // Rotations are compared, not angles, because different angle triples can describe the
        // same rotation and the conversion may return another one.
        EXPECT_TRUE(Quaternion::Euler(q.eulerAngles()) == q) << e.x << "," << e.y << "," << e.z;
    }
    // z first, then x, then y: the forward axis tipped by x then turned by y.
    const Vector3 f = Quaternion::Euler(90, 90, 0) * Vector3::forward();
    // Tipping (0, 0, 1) by 90 about x gives (0, -1, 0), which a turn about y leaves alone. The
    // opposite order would give (1, 0, 0), so the case tells the two apart.
    EXPECT_EQ(f, Vector3(0, -1, 0));
}

TEST_F(EngineTest, ReparentingUnderAnInactiveParentDisablesAndMovingOutEnables) {
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    GameObject* go = GameObject::Create("Mover");
    go->AddComponent<Probe>(journal, "m");
    journal.lines.clear();
    // Neither object's own active flag is touched here; the hooks come purely from the change of
    // parent.
    go->transform()->SetParent(hidden->transform());
    EXPECT_EQ(journal.lines, std::vector<std::string>{"m:OnDisable"});
    go->transform()->SetParent(nullptr);
    EXPECT_EQ(journal.lines.back(), "m:OnEnable");
}

TEST_F(EngineTest, TypeNamesAndSubclassTests) {
    EXPECT_EQ(TypeName<Component>(), "platform.Component");
    EXPECT_EQ(Type::Of<Marker>().FullName(), "Marker");  // unnamed test namespaces do not show
    EXPECT_EQ(Type::Of<Transform>().Name(), "Transform");
    EXPECT_TRUE(Type::Of<SpecialMarker>().IsSubclassOf(Type::Of<Marker>()));
    EXPECT_TRUE(Type::Of<SpecialMarker>().IsSubclassOf(Type::Of<Component>()));
    // A type is not its own subclass; IsSameOrSubclassOf is the test that includes equality.
    EXPECT_FALSE(Type::Of<Marker>().IsSubclassOf(Type::Of<Marker>()));
    EXPECT_TRUE(Type::Of<Marker>().IsSameOrSubclassOf(Type::Of<Marker>()));
    EXPECT_FALSE(Type::Of<Marker>().IsSubclassOf(Type::Of<SpecialMarker>()));
    SpecialMarker* s = GameObject::Create("S")->AddComponent<SpecialMarker>();
    const Component* asBase = s;
    // GetType reports the type of the object itself, not that of the pointer it is called through.
    EXPECT_EQ(asBase->GetType(), Type::Of<SpecialMarker>());
}

TEST_F(EngineTest, MessagesByNameReachHandlersOfTheTypeAndItsSubclasses) {
    static int hits = 0;
    // A static keeps its value if the test is repeated in the same process, so it is reset here.
    // Being static also lets the handler use it without a capture.
    hits = 0;
    // any_cast throws unless the value holds exactly an int, so every "Ping" must be sent with
    // one.
    MessageRegistry::Register<Marker>("Ping", [](Marker&, const std::any& v) { hits += std::any_cast<int>(v); });
    GameObject* root = GameObject::Create("Root");
    root->AddComponent<Marker>();
    GameObject* child = GameObject::Create("Child", root->transform());
    child->AddComponent<SpecialMarker>();
    root->SendMessage("Ping", 1);
    EXPECT_EQ(hits, 1);
    root->BroadcastMessage("Ping", 10);
    // SendMessage reached the root alone and added 1. BroadcastMessage reaches the root and the
    // child, whose SpecialMarker is served by the handler registered for Marker: 1 + 10 + 10 = 21.
    EXPECT_EQ(hits, 21);
    LogCapture log;
    // The last argument says that no receiver is needed. Left at its default, as in the second
    // call, the same message logs an error.
    root->SendMessage("Nobody", {}, false);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    root->SendMessage("Nobody");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SendMessage Nobody has no receiver!"));
    // Handlers are registered through static calls, not on the engine, so they are cleared here to
    // keep "Ping" out of later tests.
    MessageRegistry::Clear();
}

TEST_F(EngineTest, ACustomTransformReplacesTheDefaultOneAndSearchStaysSafe) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* go = GameObject::CreateWith<WideTransform>("Wide", parent->transform());
    EXPECT_NE(dynamic_cast<WideTransform*>(go->transform()), nullptr);
    EXPECT_EQ(go->transform()->parent(), parent->transform());
    EXPECT_EQ(parent->transform()->GetChild(0), go->transform());
    EXPECT_EQ(Object::FindObjectOfType<WideTransform>(), go->transform());
    // One transform for each of the two objects: the custom type takes the place of the default
    // one and does not sit beside it.
    EXPECT_EQ(Object::FindObjectsOfType<Transform>().size(), 2u);

    static_cast<WideTransform*>(go->transform())->width = 3.0f;
    GameObject* copy = Object::Instantiate(*go, parent->transform());
    auto* copied = dynamic_cast<WideTransform*>(copy->transform());
    ASSERT_NE(copied, nullptr);  // a copy keeps the transform's own type
    EXPECT_FLOAT_EQ(copied->width, 3.0f);
    EXPECT_EQ(copied->parent(), parent->transform());
}

}  // namespace

TEST(EngineReset, CodeReachingTheEngineBeforeOneIsBuiltGetsAHeadlessOneThatGivesWay) {
    // Needs a process with no engine left over from an earlier test, which is also why this cannot
    // use the fixture.
    ASSERT_FALSE(Engine::Exists());
    GameObject* early = GameObject::Create("Early");
    WeakRef<GameObject> earlyRef = early;
    EXPECT_TRUE(Engine::Exists());
    {
        Engine built;
        EXPECT_EQ(&Engine::Get(), &built);
        EXPECT_FALSE(earlyRef);  // the stand-in went, with its objects
    }
    // The headless engine does not return once the built one is gone; there is simply none.
    EXPECT_FALSE(Engine::Exists());
}

namespace {

// A row of a list: a label child it points at, a count, and a pointer to something outside the row.
class Label : public Component {
public:
    static constexpr bool COPYABLE = true;
    std::string text;
};

class Row : public Component {
public:
    // Copying is opted into per type through this constant. Unique below lacks it and is left out
    // of a copy with an error.
    static constexpr bool COPYABLE = true;
    Label* label = nullptr;
    WeakRef<GameObject> list;
    int count = 0;
    int awakeCount = 0;
    bool labelWasOwnInAwake = false;

protected:
    // Directly after copying, both references still hold the template's values. Map swaps a
    // pointer to something inside the copied hierarchy for its counterpart and returns anything
    // outside it unchanged.
    void RemapReferences(const CloneMap& map) override {
        label = map.Map(label);
        list = map.Map(list);
    }
    void Awake() override {
        ++awakeCount;
        // The label is null when Awake runs inside AddComponent, so the check must come first. In
        // a copy this is true only if references were remapped before Awake.
        labelWasOwnInAwake = label && label->gameObject()->transform()->IsChildOf(transform());
    }
};

// Holds unique_ptr values, so the class has no usable copy constructor and stands for components
// that can't be duplicated.
class Unique : public Component {  // not declared copyable
public:
    std::vector<std::unique_ptr<int>> values;
};

TEST_F(EngineTest, CopyingALiveObjectCopiesItsHierarchyAndRemapsInnerReferences) {
    GameObject* list = GameObject::Create("List");
    GameObject* templ = GameObject::Create("Row", list->transform());
    templ->layer(5);
    templ->transform()->localPosition({1, 2, 0});
    auto* row = templ->AddComponent<Row>();
    GameObject* labelObject = GameObject::Create("Label", templ->transform());
    row->label = labelObject->AddComponent<Label>();
    row->label->text = "template";
    row->list = list;
    row->count = 7;
    templ->AddComponent<Unique>();
    // Done after the row has woken, so the template carries an awakeCount of 1 into the copy, and
    // the copy starts inactive with its own Awake still to come.
    templ->SetActive(false);  // a hidden template row

    LogCapture log;
    GameObject* copy = Object::Instantiate(*templ, list->transform());
    EXPECT_EQ(copy->name(), "Row(Clone)");
    EXPECT_EQ(copy->transform()->parent(), list->transform());
    EXPECT_EQ(copy->layer(), 5);
    EXPECT_EQ(copy->transform()->localPosition(), Vector3(1, 2, 0));
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Unique cannot be copied"));

    Row* copiedRow = copy->GetComponent<Row>();
    ASSERT_NE(copiedRow, nullptr);
    // Values come along (the template woke once, when it was made); the copy wakes when it is activated.
    EXPECT_EQ(copiedRow->awakeCount, 1);
    copy->SetActive(true);
    EXPECT_EQ(copiedRow->awakeCount, 2);
    // The template's flag is false, because its label was set after its Awake. A true value here
    // can therefore only come from the copy's own Awake.
    EXPECT_TRUE(copiedRow->labelWasOwnInAwake);
    EXPECT_EQ(copiedRow->count, 7);
    EXPECT_NE(copiedRow->label, row->label);
    EXPECT_EQ(copiedRow->label->text, "template");
    EXPECT_EQ(copiedRow->list.get(), list);  // outside the copy: unchanged
    EXPECT_EQ(copy->transform()->Find("Label"), copiedRow->label->transform());
    EXPECT_EQ(row->awakeCount, 1);
}

}  // namespace

namespace {

class StageProbe : public Component {
public:
    // The vector is a local of the test and is gone before the fixture's engine is. That works
    // because this type has no disable or destroy hook that writes to it; adding one would touch a
    // dead vector.
    explicit StageProbe(std::vector<std::string>& out) : order(out) {}
    std::vector<std::string>& order;

protected:
    void Update() override { order.push_back("Update"); }
    void LateUpdate() override { order.push_back("LateUpdate"); }
};

// The systems are registered out of stage order, so the expected sequence shows that the stage
// decides when each one runs, not the order of registration.
TEST_F(EngineTest, FrameSystemsStepAtTheirStageAndAThrowingOneDoesNotStopTheFrame) {
    std::vector<std::string> order;
    GameObject::Create("P")->AddComponent<StageProbe>(order);
    (void)engine.AddFrameSystem(FrameStage::Render, "render", [&] { order.push_back("Render"); });
    (void)engine.AddFrameSystem(FrameStage::Tweens, "tweens", [&] { order.push_back("Tweens"); });
    // The handle is kept because removal goes by handle, while HasFrameSystem looks the system up
    // by name.
    const auto faulty = engine.AddFrameSystem(FrameStage::Animation, "faulty", [] { throw std::runtime_error("x"); });
    (void)engine.AddFrameSystem(FrameStage::Destruction, "end", [&] { order.push_back("Destruction"); });
    LogCapture log;
    engine.StepFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"Update", "Tweens", "LateUpdate", "Render", "Destruction"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Frame system faulty threw: x"));
    // Throwing does not unregister the system; it stays until it is removed explicitly.
    EXPECT_TRUE(engine.HasFrameSystem("faulty"));
    engine.RemoveFrameSystem(faulty);
    EXPECT_FALSE(engine.HasFrameSystem("faulty"));
}

}  // namespace
