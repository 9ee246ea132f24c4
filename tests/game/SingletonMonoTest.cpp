/*
 * Pins down how five kinds of singleton are made, found and lost. Each kind has a probe that
 * counts the runs of its start-up hook, and the cases reach it through In() or by placing
 * components, then change the scene, quit the application or destroy the instance. The component
 * kinds differ in whether access makes a missing instance, whether a placed one registers itself
 * and whether it outlives its scene.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Tessary/Singleton/SingletonRegistry.h"
#include "core/SingletonMono.h"
#include "core/SingletonMonoD.h"
#include "core/SingletonMonoDontCreate.h"
#include "core/SingletonMonoN.h"
#include "core/SingletonPure.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Scene.h"
#include "support/FreshEngineTest.h"

// Probes in the global namespace, as the game's managers are.
struct ManagerProbe : SingletonMono<ManagerProbe> {
    // Static, so the count outlives the instances and also shows whether a duplicate ran the hook
    // before it was destroyed.
    static inline int awoken = 0;

protected:
    void OnAwake() override { ++awoken; }
};

// Placing one does not register it. The first access looks for a live one and makes a new,
// persistent object only if it finds none.
struct LooseProbe : SingletonMonoN<LooseProbe> {
    static inline int awoken = 0;

protected:
    void OnAwake() override { ++awoken; }
};

// Registers itself when placed and stays in its scene; access never makes one, so In() is null
// until one is placed.
struct HudProbe : SingletonMonoD<HudProbe> {
    static inline int awoken = 0;

protected:
    void OnAwake() override { ++awoken; }
};

// Registers itself and becomes persistent when placed, but In() is null as long as nobody has
// placed one.
struct ServiceProbe : SingletonMonoDontCreate<ServiceProbe> {
    static inline int awoken = 0;

protected:
    void OnAwake() override { ++awoken; }
};

// Reaches the manager from its own creation step, before the manager's own creation step has run.
struct EarlyReacher : platform::Component {
    static inline ManagerProbe* reached = nullptr;

protected:
    void Awake() override { reached = ManagerProbe::In(); }
};

struct ClockProbe : SingletonPure<ClockProbe> {
    static inline int initialised = 0;
    ClockProbe* seenFromInitialize = nullptr;

    void Initialize() override {
        ++initialised;
        // Asks for the instance while it is still being initialised. The answer is this object
        // only because it was registered first; otherwise the call would set out to make another
        // one.
        seenFromInitialize = In().get();
    }
};

namespace {

class SingletonMonoTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        // The counters keep their values from case to case within the process, so the exact counts
        // below hold only after this reset.
        ManagerProbe::awoken = LooseProbe::awoken = HudProbe::awoken = ServiceProbe::awoken = 0;
        ClockProbe::initialised = 0;
        EarlyReacher::reached = nullptr;
    }

    static bool Persistent(const platform::Component* c) { return c->gameObject()->scene()->isPersistent(); }
};

TEST_F(SingletonMonoTest, FirstAccessMakesAPersistentObjectNamedAfterTheType) {
    // True before the first access as well: it says that no live instance is registered, not that
    // there once was one.
    EXPECT_TRUE(ManagerProbe::IsDestroyed());
    ManagerProbe* const made = ManagerProbe::In();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "ManagerProbe");
    EXPECT_TRUE(Persistent(made));
    EXPECT_EQ(ManagerProbe::awoken, 1);
    EXPECT_TRUE(ManagerProbe::HasInstance());

    ChangeScene();
    EXPECT_EQ(ManagerProbe::In(), made);
    // One object in all: the scene change did not take the manager, and the second access did not
    // add another.
    EXPECT_EQ(engine->objectCount(), 1u);
}

TEST_F(SingletonMonoTest, ASecondComponentLosesItsObjectBeforeOnAwake) {
    ManagerProbe* const first = Place<ManagerProbe>("First");
    EXPECT_TRUE(Persistent(first));
    ManagerProbe* const second = Place<ManagerProbe>("Second");
    EXPECT_FALSE(platform::IsAlive(second));
    EXPECT_FALSE(platform::IsAlive(second->gameObject()));
    EXPECT_EQ(ManagerProbe::awoken, 1);
    EXPECT_EQ(ManagerProbe::In(), first);
}

TEST_F(SingletonMonoTest, OneReachedBeforeItsCreationStepStaysRegisteredButNotPersistent) {
    // The reacher's creation step runs first, while the template's manager has not had its own.
    const platform::Prefab holder("Test/EarlyHolder", [](platform::GameObject& root) {
        // The order of these two lines matters, as creation steps run in the order the components
        // were added. Swapped, the manager would wake first and the early access would not be
        // tested.
        root.AddComponent<EarlyReacher>();
        root.AddComponent<ManagerProbe>();
    });
    platform::GameObject* copy = platform::Object::Instantiate(holder);
    ManagerProbe* const manager = copy->GetComponent<ManagerProbe>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(EarlyReacher::reached, manager);
    EXPECT_EQ(ManagerProbe::In(), manager);
    EXPECT_EQ(ManagerProbe::awoken, 1);
    // Registered by the early access, the manager skips the move to the persistent scene in its
    // own creation step. It therefore goes with its scene below, unlike one made by In().
    EXPECT_FALSE(Persistent(manager));

    ChangeScene();
    EXPECT_TRUE(ManagerProbe::IsDestroyed());
}

TEST_F(SingletonMonoTest, AfterQuitAnAbsentInstanceIsNotMadeAgainButALiveOneIsStillAnswered) {
    ManagerProbe* const made = ManagerProbe::In();
    engine->SendApplicationQuit();
    // The quit stops new instances from being made, but a live one is still handed out.
    EXPECT_EQ(ManagerProbe::In(), made);

    platform::Object::Destroy(made->gameObject());
    // The frame lets the destruction finish, so the object count taken next no longer includes the
    // manager.
    engine->StepFrame();
    const size_t before = engine->objectCount();
    EXPECT_EQ(ManagerProbe::In(), nullptr);
    EXPECT_EQ(engine->objectCount(), before);
    EXPECT_TRUE(ManagerProbe::IsDestroyed());

    // The quit belonged to that engine: a fresh one makes the manager again.
    engine.reset();
    // The old engine is released just before; assigning alone would build the new one while the
    // old one still existed.
    engine = std::make_unique<platform::Engine>();
    EXPECT_NE(ManagerProbe::In(), nullptr);
}

TEST_F(SingletonMonoTest, LooseKindRegistersOnlyThroughAccess) {
    LooseProbe* const first = Place<LooseProbe>("First");
    LooseProbe* const second = Place<LooseProbe>("Second");
    EXPECT_EQ(LooseProbe::awoken, 2);
    EXPECT_TRUE(LooseProbe::IsDestroyed());
    EXPECT_TRUE(platform::IsAlive(second));

    // Found by the search, so not persistent; the second stays alive and unregistered.
    EXPECT_EQ(LooseProbe::In(), first);
    EXPECT_TRUE(LooseProbe::HasInstance());
    EXPECT_FALSE(Persistent(first));

    ChangeScene();
    EXPECT_TRUE(LooseProbe::IsDestroyed());
    LooseProbe* const made = LooseProbe::In();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "LooseProbe");
    // This one was made by the access and not found by the search, and that is why it is
    // persistent while the first was not.
    EXPECT_TRUE(Persistent(made));

    engine->SendApplicationQuit();
    platform::Object::Destroy(made->gameObject());
    EXPECT_EQ(LooseProbe::In(), nullptr);
}

TEST_F(SingletonMonoTest, SceneLocalKindRegistersItselfAndGoesWithItsScene) {
    EXPECT_EQ(HudProbe::In(), nullptr);
    EXPECT_EQ(engine->objectCount(), 0u);

    HudProbe* const first = Place<HudProbe>("First");
    EXPECT_EQ(HudProbe::In(), first);
    EXPECT_FALSE(Persistent(first));
    HudProbe* const second = Place<HudProbe>("Second");
    EXPECT_FALSE(platform::IsAlive(second->gameObject()));
    engine->StepFrame();
    // The second one's teardown left the registration in place.
    EXPECT_EQ(HudProbe::In(), first);
    EXPECT_EQ(HudProbe::awoken, 1);

    ChangeScene();
    EXPECT_FALSE(HudProbe::HasInstance());
    EXPECT_EQ(HudProbe::In(), nullptr);
    HudProbe* const next = Place<HudProbe>("NextScene");
    EXPECT_EQ(HudProbe::In(), next);
    // The first and the one in the new scene; the duplicate was destroyed before its hook could
    // run.
    EXPECT_EQ(HudProbe::awoken, 2);
}

TEST_F(SingletonMonoTest, DontCreateKindIsNeverMadeOnAccessAndIgnoresQuit) {
    EXPECT_EQ(ServiceProbe::In(), nullptr);
    EXPECT_EQ(engine->objectCount(), 0u);

    ServiceProbe* const placed = Place<ServiceProbe>();
    EXPECT_EQ(ServiceProbe::In(), placed);
    EXPECT_TRUE(Persistent(placed));
    ServiceProbe* const second = Place<ServiceProbe>("Second");
    EXPECT_FALSE(platform::IsAlive(second->gameObject()));
    EXPECT_EQ(ServiceProbe::awoken, 1);

    engine->SendApplicationQuit();
    ChangeScene();
    EXPECT_EQ(ServiceProbe::In(), placed);
}

TEST_F(SingletonMonoTest, PureKindIsMadeAndInitialisedOnceRegisteredBeforeInitialize) {
    ClockProbe* const made = ClockProbe::In().get();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(ClockProbe::In().get(), made);
    EXPECT_EQ(ClockProbe::initialised, 1);
    EXPECT_EQ(made->seenFromInitialize, made);

    // Keeps the destroyed object in memory, so the new instance cannot get the same address and
    // pass for the old one, and its field can still be read at the end.
    std::shared_ptr<ClockProbe> held = ClockProbe::In();
    held->Destroy();
    EXPECT_NE(ClockProbe::In().get(), made);
    EXPECT_EQ(ClockProbe::initialised, 2);
    EXPECT_EQ(held->seenFromInitialize, made);
}

}  // namespace
