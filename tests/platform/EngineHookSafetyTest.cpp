// What a hook may do in the middle of the engine's own bookkeeping: destroy, unload, load, throw, stop. Each case
// keeps a journal or a counter, so it fails on a plain build too, not only under AddressSanitizer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/MessageRegistry.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Timing.h"
#include "platform/engine/YieldInstruction.h"

using namespace platform;

namespace {

// Freed memory of a Poisoned component is kept and filled with a pattern until the test ends, so that an engine
// reading it afterwards crashes on the spot instead of reading stale values that happen to look right.
std::vector<void*>& Quarantine() {
    // Shared by every Poisoned component, and created on first use.
    static std::vector<void*> blocks;
    return blocks;
}

// The blocks are raw memory whose destructors have already run, so they go straight to the global
// operator delete. Call this only once the engine is gone: its teardown may still free components
// and add blocks here.
void EmptyQuarantine() {
    for (void* p : Quarantine()) ::operator delete(p);
    Quarantine().clear();
}

// Derives its memory handling from a class-level new and delete pair. Component's destructor is
// virtual, so deleting through a base pointer still ends up in this operator delete with the size
// of the real type.
class Poisoned : public Component {
public:
    static void* operator new(size_t size) { return ::operator new(size); }
    static void operator delete(void* p, size_t size) {
        // Runs after the destructor, so the pattern also covers the pointer to the virtual table,
        // and a late virtual call goes through a garbage address.
        std::memset(p, 0xA5, size);
        Quarantine().push_back(p);
    }
};

// A component whose hooks run what the test puts in them.
class Hooks : public Component {
public:
    // An empty function is skipped, so a test sets only the hooks it needs and can clear one again
    // between frames.
    std::function<void()> onUpdate, onLateUpdate, onDisable, onDestroy;

protected:
    void Update() override {
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override {
        if (onLateUpdate) onLateUpdate();
    }
    void OnDisable() override {
        if (onDisable) onDisable();
    }
    void OnDestroy() override {
        if (onDestroy) onDestroy();
    }
};

// Waits one frame, then runs the step once. The function is reached through a pointer, so it must
// outlive the routine.
Routine RunNextFrame(std::function<void()>* step) {
    co_yield nullptr;
    // The step is moved out before it is called, which leaves the caller's function empty as proof
    // that it ran.
    std::exchange(*step, nullptr)();
}

class EngineHookSafetyTest : public ::testing::Test {
protected:
    // The order matters. Ending the engine may free more Poisoned components, and their blocks
    // must still be readable while it does so; emptying the quarantine first would lose that
    // protection and leave the late blocks behind for the next test.
    ~EngineHookSafetyTest() override {
        engine.reset();
        EmptyQuarantine();
    }
    // Held by pointer so that it can be ended before the quarantine is emptied, and replaced in
    // the middle of a test.
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
};

// --- destruction -------------------------------------------------------------------------------------------------

TEST_F(EngineHookSafetyTest, AComponentThatHasNotStartedCanBeDestroyedFromAnyPass) {
    enum class Where { Update, LateUpdate, Routine };
    enum class Why { InactiveObject, AddedThisFrame };
    for (Where where : {Where::Update, Where::LateUpdate, Where::Routine}) {
        for (Why why : {Why::InactiveObject, Why::AddedThisFrame}) {
            // Gives each of the six combinations its own number: LateUpdate with AddedThisFrame is
            // 1 * 2 + 1 = 3.
            SCOPED_TRACE(static_cast<int>(where) * 2 + static_cast<int>(why));
            WeakRef<Poisoned> victim;
            if (why == Why::InactiveObject) {
                GameObject* sleeper = GameObject::Create("Sleeper");
                sleeper->SetActive(false);
                victim = sleeper->AddComponent<Poisoned>();
            }
            std::function<void()> kill = [&victim, why] {
                // In this case the victim is created and destroyed within the same pass, so the
                // engine has only just taken note of it when it goes.
                if (why == Why::AddedThisFrame) victim = GameObject::Create("Late")->AddComponent<Poisoned>();
                Object::Destroy(victim.get());
            };
            auto* killer = GameObject::Create("Killer")->AddComponent<Hooks>();
            // The hook fires in each of the three frames below. Emptying kill before the call
            // makes the later ones do nothing.
            const std::function<void()> once = [&kill] {
                if (kill) std::exchange(kill, nullptr)();
            };
            if (where == Where::Update) killer->onUpdate = once;
            if (where == Where::LateUpdate) killer->onLateUpdate = once;
            if (where == Where::Routine) {
                engine->StepFrame();  // the killer starts first; its routine then runs in the next frame
                (void)killer->StartCoroutine(RunNextFrame(&kill));
            }
            // The frames after the kill matter too: an engine that still lists the victim would
            // touch the poisoned block there.
            engine->StepFrames(3);
            EXPECT_FALSE(victim);
            // Shows that the hook really ran. Without this an AddedThisFrame case could pass
            // untested, because its victim reference starts out empty.
            EXPECT_FALSE(kill);
            // The killer's hooks refer to kill and victim, which are locals of this loop body, so
            // it has to go before they do.
            Object::Destroy(killer->gameObject());
            engine->StepFrame();
        }
    }
}

// Asks for its own destruction, or that of its whole object, from inside the hook that the
// destruction is running. The counters show whether the engine ran a hook a second time.
class SelfDestroyer : public Component {
public:
    enum class Hook { OnDisable, OnDestroy };
    Hook hook = Hook::OnDestroy;
    bool wholeObject = false;
    int disables = 0, destroys = 0;
    bool liveInOwnOnDestroy = false;

protected:
    void OnDisable() override {
        // The cap keeps a recursing engine from overflowing the stack, so the test can report it.
        if (++disables < 5 && hook == Hook::OnDisable) DestroySelf();
    }
    void OnDestroy() override {
        // Both ways of asking are tested, since a weak reference and IsAlive must agree that the
        // component is still live here.
        liveInOwnOnDestroy = IsAlive(this) && WeakRef<SelfDestroyer>(this);
        if (++destroys < 5 && hook == Hook::OnDestroy) DestroySelf();
    }

private:
    // The cast gives the two branches of the conditional a common type, as a GameObject pointer
    // and a component pointer are otherwise unrelated.
    void DestroySelf() { Object::Destroy(wholeObject ? static_cast<Object*>(gameObject()) : this); }
};

TEST_F(EngineHookSafetyTest, ADestroyAskedForWhileTheSameThingIsBeingDestroyedDoesNothing) {
    for (auto hook : {SelfDestroyer::Hook::OnDisable, SelfDestroyer::Hook::OnDestroy}) {
        for (bool wholeObject : {false, true}) {
            for (bool destroyObjectFirst : {false, true}) {
                // Two hooks, two targets for the inner request and two for the outer one make
                // eight cases, including those where the inner request names the object while only
                // its component is being destroyed.
                SCOPED_TRACE(std::to_string(static_cast<int>(hook)) + " whole " + std::to_string(wholeObject) +
                             " object first " + std::to_string(destroyObjectFirst));
                GameObject* go = GameObject::Create("Self");
                auto* c = go->AddComponent<SelfDestroyer>();
                c->hook = hook;
                c->wholeObject = wholeObject;
                WeakRef<SelfDestroyer> ref = c;
                Object::Destroy(destroyObjectFirst ? static_cast<Object*>(go) : c);
                EXPECT_FALSE(ref);
                // The reference is already empty, but the counters are read through the raw
                // pointer. The test therefore depends on the component's memory lasting until the
                // StepFrame below.
                EXPECT_EQ(c->disables, 1);
                EXPECT_EQ(c->destroys, 1);
                EXPECT_TRUE(c->liveInOwnOnDestroy);  // `this` still reads live inside its own OnDestroy
                engine->StepFrame();
            }
        }
    }
}

// The flags are static because they are read after both the host and the coroutine frame are gone.
// They keep their values between tests, so a test must reset them first.
struct HostWatch {
    static inline bool hostFreed = false;
    static inline bool frameOutlivedHost = false;
};

class WatchedHost : public Component {
public:
    ~WatchedHost() override { HostWatch::hostFreed = true; }
};

// A routine local whose destructor touches its host.
struct TouchesHost {
    WatchedHost* host;
    ~TouchesHost() {
        // Reads the flag rather than the host, so a wrong order is recorded as a failure instead
        // of reading freed memory.
        if (HostWatch::hostFreed) HostWatch::frameOutlivedHost = true;
    }
};

Routine Lingering(WatchedHost* host) {
    // Lives in the coroutine's frame. The loop below never ends, so this local is destroyed only
    // when the engine drops the frame.
    TouchesHost local{host};
    while (true) co_yield nullptr;
}

TEST_F(EngineHookSafetyTest, CoroutineFramesGoBeforeTheirHostsOnADelayedDestroy) {
    HostWatch::hostFreed = HostWatch::frameOutlivedHost = false;
    GameObject* go = GameObject::Create("Host");
    auto* host = go->AddComponent<WatchedHost>();
    (void)host->StartCoroutine(Lingering(host));
    Object::Destroy(go, 0.1f);
    // Four frames of 0.05 make 0.2 seconds, well past the delay of 0.1.
    engine->StepFrames(4, 0.05);
    // Without this check the next one would also pass if the host had never been freed.
    EXPECT_TRUE(HostWatch::hostFreed);
    EXPECT_FALSE(HostWatch::frameOutlivedHost);
}

// --- scenes ------------------------------------------------------------------------------------------------------

class SceneHooksTest : public EngineHookSafetyTest {
protected:
    SceneHooksTest() {
        for (const char* name : {"A", "B", "C", "D", "E"}) {
            // The name is copied into a std::string that the builder keeps. Each scene gets one
            // root object, such as "ARoot", by which tests can tell whether it was built.
            SceneManager::Register(name, -1, [name = std::string(name)](Scene&) { GameObject::Create(name + "Root"); });
        }
        (void)SceneManager::AddSceneUnloaded([this](Scene& s) { unloaded.push_back(s.name()); });
    }
    // Runs before the base destructor, so the names are unregistered while the engine still
    // exists.
    ~SceneHooksTest() override {
        for (const char* name : {"A", "B", "C", "D", "E"}) SceneManager::Unregister(name);
    }
    static std::vector<std::string> Loaded() {
        std::vector<std::string> out;
        for (int i = 0; i < SceneManager::sceneCount(); ++i) out.push_back(SceneManager::GetSceneAt(i)->name());
        return out;
    }
    std::vector<std::string> unloaded;
};

TEST_F(SceneHooksTest, AnUnloadCompletionMayAskForMoreUnloads) {
    for (const char* name : {"A", "B", "C", "D", "E"}) SceneManager::LoadScene(name, LoadSceneMode::Additive);
    std::vector<std::shared_ptr<AsyncOperation>> more;
    auto first = SceneManager::UnloadSceneAsync("A");
    // The completion asks for two more unloads while the engine is still working through the
    // pending ones, with B among them. Adding to that set must neither lose B nor finish it early.
    first->OnCompleted([&more](AsyncOperation&) {
        for (const char* name : {"C", "D"}) more.push_back(SceneManager::UnloadSceneAsync(name));
    });
    engine->StepFrame();
    auto second = SceneManager::UnloadSceneAsync("B");  // pending beside the first when its completion asks for more
    engine->StepFrame();
    EXPECT_TRUE(first->isDone());
    EXPECT_FALSE(second->isDone());
    ASSERT_EQ(more.size(), 2u);
    engine->StepFrame();
    EXPECT_TRUE(second->isDone());  // one frame after it was asked for, as every unload
    EXPECT_FALSE(more[0]->isDone());
    // C and D were asked for during the second step, so they are still pending after the third and
    // done after this one.
    engine->StepFrame();
    for (const auto& op : more) EXPECT_TRUE(op->succeeded());
    // "Untitled" was there before the additive loads, and those do not replace it.
    EXPECT_EQ(Loaded(), std::vector<std::string>({"Untitled", "E"}));
}

TEST_F(SceneHooksTest, AHookMayUnloadAnotherSceneThatASingleLoadReplaces) {
    SceneManager::LoadScene("A");
    SceneManager::LoadScene("B", LoadSceneMode::Additive);
    // Loading C replaces both A and B. While A is being torn down, its root asks for B to be
    // unloaded as well, so B is due to go by two routes and must be reported only once.
    GameObject::Find("ARoot")->AddComponent<Hooks>()->onDestroy = [] { (void)SceneManager::UnloadSceneAsync("B"); };
    // Drops the notices from the setup above, so that only what loading C unloads is counted.
    unloaded.clear();
    EXPECT_TRUE(SceneManager::LoadScene("C"));
    EXPECT_EQ(Loaded(), std::vector<std::string>({"C"}));
    // The order of the two unloads is left open.
    std::sort(unloaded.begin(), unloaded.end());
    EXPECT_EQ(unloaded, std::vector<std::string>({"A", "B"}));
    EXPECT_TRUE(GameObject::Find("CRoot"));
}

TEST_F(SceneHooksTest, AnUnloadedListenerMayLoadASceneWhileALoadReplacesThatScene) {
    SceneManager::LoadScene("A");
    (void)SceneManager::AddSceneUnloaded([](Scene& s) {
        // The name check keeps the listener from starting another load when some other scene is
        // unloaded.
        if (s.name() == "A") SceneManager::LoadScene("B");
    });
    // The listener's load comes later and wins: the scene C was making is replaced before it is built.
    EXPECT_FALSE(SceneManager::LoadScene("C"));
    EXPECT_EQ(Loaded(), std::vector<std::string>({"B"}));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "B");
    EXPECT_TRUE(GameObject::Find("BRoot"));
    EXPECT_FALSE(GameObject::Find("CRoot"));
    engine->StepFrame();
}

TEST_F(SceneHooksTest, ABuilderMayRegisterScenes) {
    SceneManager::Register("Growing", -1, [](Scene&) {
        // Forty entries make the registry grow while a builder taken from it is still running. A
        // reference into storage that moves would be left dangling, and the throw that follows
        // makes the engine use the scene's name once more for its message.
        for (int i = 0; i < 40; ++i) SceneManager::Register("Extra" + std::to_string(i), -1, {});
        throw std::runtime_error("half built");
    });
    LogCapture log;
    SceneManager::LoadScene("Growing");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Scene \"Growing\" failed while building: half built"));
    // A builder that fails does not undo the load: the half-built scene stays active.
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Growing");
    for (int i = 0; i < 40; ++i) SceneManager::Unregister("Extra" + std::to_string(i));
    SceneManager::Unregister("Growing");
}

// --- the frame and its systems -----------------------------------------------------------------------------------

TEST_F(EngineHookSafetyTest, AFrameSystemThatRemovesItselfLeavesTheNextItsTurn) {
    int first = 0, second = 0;
    Engine::FrameSystemId self = 0;
    // The callback captures self by reference because the id is known only after AddFrameSystem
    // has returned; by the time the callback runs, it has been set.
    self = engine->AddFrameSystem(FrameStage::Update, "Once", [&] {
        ++first;
        engine->RemoveFrameSystem(self);
    });
    (void)engine->AddFrameSystem(FrameStage::Update, "Every", [&] { ++second; });
    engine->StepFrames(2);
    EXPECT_EQ(first, 1);
    // Must be 2. An engine that steps past the gap left by the removed system would skip this one
    // in the first frame and count 1.
    EXPECT_EQ(second, 2);
    EXPECT_FALSE(engine->HasFrameSystem("Once"));
}

// Counts Awake calls in a static, which survives the change of engines; the test sets it back to 0
// before each count.
class Counter : public Component {
public:
    static inline int awakes = 0;

protected:
    void Awake() override { ++awakes; }
};

// Yields the address of the wait and not a copy, so the wait must outlive the routine.
Routine WaitOn(const WaitUntil* wait) { co_yield wait; }

TEST_F(EngineHookSafetyTest, AnyThrowFromGameCodeIsCaughtAndTheEngineGoesOn) {
    // An int is not a std::exception, so only a catch-all handler stops it. This is also why the
    // log is expected to say "unknown exception".
    SceneManager::Register("Throwing", -1, [](Scene&) { throw 42; });
    SceneManager::Register("Plain", -1, [](Scene&) {});
    const Prefab& prefab = Prefab::Register("Test/Throwing", [](GameObject&) { throw 42; });
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"frame system", [&] { (void)engine->AddFrameSystem(FrameStage::Update, "Thrower", [] { throw 42; }); }},
        {"scene builder", [] { SceneManager::LoadScene("Throwing"); }},
        {"template builder", [&] { Object::Instantiate(prefab); }},
        {"wait predicate",
         [] {
             // Static because the routine uses it again in later frames, after this lambda has
             // returned.
             static const WaitUntil wait([]() -> bool { throw 42; });
             (void)GameObject::Create("Waiter")->AddComponent<Counter>()->StartCoroutine(WaitOn(&wait));
         }},
        {"scene-loaded listener",
         [] {
             (void)SceneManager::AddSceneLoaded([](Scene&, LoadSceneMode) { throw 42; });
             SceneManager::LoadScene("Plain");
         }},
        {"scene-unloaded listener",
         [] {
             (void)SceneManager::AddSceneUnloaded([](Scene&) { throw 42; });
             SceneManager::LoadScene("Plain");
             SceneManager::LoadScene("Plain");
         }},
    };
    for (const auto& [what, provoke] : cases) {
        SCOPED_TRACE(what);
        // Ends the old engine before the next one is made. Assigning alone would build the new
        // engine while the old one was still alive.
        engine.reset();
        engine = std::make_unique<Engine>();
        LogCapture log;
        int ticks = 0;
        (void)engine->AddFrameSystem(FrameStage::LateUpdate, "Ticks", [&] { ++ticks; });
        EXPECT_NO_THROW(provoke());
        EXPECT_NO_THROW(engine->StepFrames(2));
        // The counting system runs in LateUpdate, so a frame cut short by a throw in an earlier
        // stage would be missed here.
        EXPECT_EQ(ticks, 2);  // no frame refused
        EXPECT_FALSE(engine->inFrame());
        Counter::awakes = 0;
        GameObject::Create("After")->AddComponent<Counter>();
        EXPECT_EQ(Counter::awakes, 1);  // creation hooks are not held back for ever
        EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown exception"));
    }
    SceneManager::Unregister("Throwing");
    SceneManager::Unregister("Plain");
    Prefab::Unregister("Test/Throwing");
}

// --- routines ----------------------------------------------------------------------------------------------------

Routine YieldsNothing(std::vector<int>* frames, int kind, Routine* self) {
    // The first entry is the frame in which the routine starts and the second the frame in which
    // it resumes; the test compares the two.
    frames->push_back(Time::frameCount());
    if (kind == 0) co_yield Routine();
    if (kind == 1) co_yield Coroutine();
    if (kind == 2) co_yield *self;  // waiting on itself is refused
    frames->push_back(Time::frameCount());
}

TEST_F(EngineHookSafetyTest, YieldingAnEmptyOrRefusedRoutineResumesInALaterFrame) {
    auto* host = GameObject::Create("Host")->AddComponent<Hooks>();
    for (int kind : {0, 1, 2}) {
        SCOPED_TRACE(kind);
        std::vector<int> frames;
        // Declared empty first, so that the coroutine can be given the address of the very
        // variable that will hold it.
        Routine routine;
        routine = YieldsNothing(&frames, kind, &routine);
        host->onUpdate = [&] { (void)host->StartCoroutine(routine); };
        engine->StepFrame();
        // Without this the hook would start the routine again in each of the following frames.
        host->onUpdate = nullptr;
        engine->StepFrames(2);
        ASSERT_EQ(frames.size(), 2u);
        EXPECT_GT(frames[1], frames[0]);
    }
}

// --- messages and input ------------------------------------------------------------------------------------------

TEST_F(EngineHookSafetyTest, AByNameMessageLogsOnlyItsOwnName) {
    // The handler throws so that the engine has to write the message's name into its log.
    MessageRegistry::Register<Hooks>("Ping", [](Hooks&, const std::any&) { throw 42; });
    auto* c = GameObject::Create("Target")->AddComponent<Hooks>();
    LogCapture log;
    const std::string text = "PingPong";
    // A view of the first four letters has no terminator after them. Code that treats it as a C
    // string would read on and log "PingPong".
    c->SendMessage(std::string_view(text).substr(0, 4));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Ping of"));
    EXPECT_FALSE(log.Contains("PingPong"));
    // The registration was made through a static call, so it is taken back here instead of being
    // left for other tests.
    MessageRegistry::Clear();
}

TEST_F(EngineHookSafetyTest, AClickBetweenTwoFramesReportsItsPressAndThenItsRelease) {
    // Press and release both arrive before a frame has run. Folded into one frame they would
    // cancel out and the click would be lost, so the release is held back until the second frame.
    Input::FeedPointerButton(0, true, {10, 20});
    Input::FeedPointerButton(0, false, {10, 20});
    Input::FeedKey(KeyCode::Space, true);
    engine->StepFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    engine->StepFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));  // what came after the release waits with it
    engine->StepFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

// A component that owns a global routine and stops it when it goes, as the world's controllers do.
class RoutineOwner : public Component {
public:
    ~RoutineOwner() override {
        // Goes through three ways of stopping: by handle, by tag and all at once. After the
        // engine's end each call must be harmless, and the last two must report 0.
        Timing::KillCoroutines(tick);
        stoppedByTag = Timing::KillCoroutines("owner");
        stoppedAll = Timing::KillAllCoroutines();
    }
    Coroutine tick;
    // Starts at 99 so that a 0 proves the destructor ran and stored the result.
    static inline size_t stoppedByTag = 99, stoppedAll = 99;
};

Routine Forever() {
    for (;;) {
        // Kept in the coroutine's frame, so it stays valid while the routine is suspended on it.
        auto wait = WaitForSeconds(1.0f);
        co_yield wait;
    }
}

TEST(EngineEndTest, AnObjectThatStopsItsRoutinesAsItGoesAfterTheEnginesEndStopsNothing) {
    {
        // Local to this block, so the closing brace ends the engine while the owner still exists
        // and its routine is still running.
        Engine engine;
        auto* owner = GameObject::Create("Owner")->AddComponent<RoutineOwner>();
        owner->tick = Timing::RunCoroutine(Forever(), "owner");
        engine.StepFrames(2);
        // Confirms there was something to stop; otherwise the zeros below would prove nothing.
        EXPECT_TRUE(Timing::IsRunning(owner->tick));
    }
    EXPECT_EQ(RoutineOwner::stoppedByTag, 0u);
    EXPECT_EQ(RoutineOwner::stoppedAll, 0u);
}

}  // namespace
