#include <gtest/gtest.h>

#include <memory>

#include "Tessary/Singleton/MonoSingleton.h"
#include "Tessary/Singleton/MonoSingletonDontDestory.h"
#include "Tessary/Singleton/MonoSingletonWithCreate.h"
#include "Tessary/Singleton/MonoSingletonWithCreateDontDestory.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "support/FreshEngineTest.h"

namespace Tessary::Fixture {

struct SearchedProbe : MonoSingleton<SearchedProbe> {};
struct CreatedProbe : MonoSingletonWithCreate<CreatedProbe> {};
struct PlacedProbe : MonoSingletonDontDestory<PlacedProbe> {};
struct ManagerProbe : MonoSingletonWithCreateDontDestory<ManagerProbe> {
    static inline int awoken = 0;
    int ownSetUp = 0;

protected:
    // A derived creation step runs the base first, so registration and persistence are settled.
    void Awake() override {
        MonoSingletonWithCreateDontDestory<ManagerProbe>::Awake();
        ++awoken;
        ownSetUp = IsValid() ? 1 : -1;
    }
};

}  // namespace Tessary::Fixture

namespace {

using namespace Tessary::Fixture;

// Each test runs on a fresh engine with every registration emptied.
class EngineFixture : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        ManagerProbe::awoken = 0;
    }
};

TEST_F(EngineFixture, FirstAccessCreatesAPersistentObjectNamedAfterTheFullTypeName) {
    EXPECT_FALSE(ManagerProbe::IsValid());
    EXPECT_EQ(engine->objectCount(), 0u);

    ManagerProbe* const made = ManagerProbe::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "Singleton of Tessary.Fixture.ManagerProbe");
    EXPECT_TRUE(made->gameObject()->scene()->isPersistent());
    EXPECT_EQ(ManagerProbe::awoken, 1);
    EXPECT_EQ(made->ownSetUp, 1);
    EXPECT_TRUE(ManagerProbe::IsValid());

    EXPECT_EQ(ManagerProbe::Instance(), made);
    EXPECT_EQ(engine->objectCount(), 1u);

    ChangeScene();
    EXPECT_EQ(ManagerProbe::Instance(), made);
}

TEST_F(EngineFixture, CreatingWithoutPersistenceGoesWithItsSceneAndIsMadeAnew) {
    CreatedProbe* const first = CreatedProbe::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "Singleton of Tessary.Fixture.CreatedProbe");
    EXPECT_FALSE(first->gameObject()->scene()->isPersistent());

    ChangeScene();
    EXPECT_FALSE(CreatedProbe::IsValid());
    CreatedProbe* const second = CreatedProbe::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->gameObject()->scene(), engine->activeScene());
    EXPECT_EQ(engine->objectCount(), 1u);
}

TEST_F(EngineFixture, SearchingKindsFindAPlacedComponentAndNeverCreate) {
    EXPECT_EQ(PlacedProbe::Instance(), nullptr);
    EXPECT_FALSE(PlacedProbe::IsValid());
    EXPECT_EQ(SearchedProbe::Instance(), nullptr);
    EXPECT_FALSE(SearchedProbe::IsValid());
    EXPECT_EQ(engine->objectCount(), 0u);

    // Placed on an inactive object, it is not found; the search looks at active objects only.
    platform::GameObject* holder = platform::GameObject::Create("Holder");
    holder->SetActive(false);
    holder->AddComponent<SearchedProbe>();
    EXPECT_EQ(SearchedProbe::Instance(), nullptr);

    auto* placed = Place<PlacedProbe>();
    EXPECT_EQ(PlacedProbe::Instance(), placed);
    EXPECT_TRUE(placed->gameObject()->scene()->isPersistent());
    ChangeScene();
    EXPECT_EQ(PlacedProbe::Instance(), placed);
}

TEST_F(EngineFixture, SceneSearchRegistersWhatItFinds) {
    auto* placed = Place<SearchedProbe>();
    ChangeScene();  // goes with its scene: the registration reads as absent, never as a dangling pointer
    EXPECT_EQ(SearchedProbe::Instance(), nullptr);
    (void)placed;

    auto* again = Place<SearchedProbe>();
    EXPECT_EQ(SearchedProbe::Instance(), again);
    EXPECT_FALSE(again->gameObject()->scene()->isPersistent());
}

TEST_F(EngineFixture, QuitEmptiesThePersistentKindsSoTheNextAccessSearchesOrCreates) {
    ManagerProbe* const before = ManagerProbe::Instance();
    const int64_t beforeId = before->GetInstanceID();
    auto* placed = Place<PlacedProbe>();
    engine->SendApplicationQuit();
    EXPECT_FALSE(ManagerProbe::IsValid());

    // The search finds the surviving objects again.
    EXPECT_EQ(ManagerProbe::Instance(), before);
    EXPECT_EQ(PlacedProbe::Instance(), placed);

    // With the old object gone, a new persistent one is made even after quit.
    platform::Object::Destroy(before->gameObject());
    engine->StepFrame();
    ManagerProbe* const after = ManagerProbe::Instance();
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after->GetInstanceID(), beforeId);
    EXPECT_EQ(after->gameObject()->name(), "Singleton of Tessary.Fixture.ManagerProbe");
    EXPECT_TRUE(after->gameObject()->scene()->isPersistent());
}

// The second-instance rule is the same for all four kinds.
template <class T>
class SecondInstanceTest : public EngineFixture {};
using Kinds = ::testing::Types<SearchedProbe, CreatedProbe, PlacedProbe, ManagerProbe>;
TYPED_TEST_SUITE(SecondInstanceTest, Kinds);

TYPED_TEST(SecondInstanceTest, StaysAliveUnregisteredAndItsTeardownEmptiesTheRegistration) {
    TypeParam* const first = EngineFixture::Place<TypeParam>("First");
    TypeParam* const second = EngineFixture::Place<TypeParam>("Second");
    EXPECT_EQ(TypeParam::Instance(), first);
    EXPECT_TRUE(platform::IsAlive(second));
    EXPECT_FALSE(second->gameObject()->scene()->isPersistent());
    if (first->gameObject()->scene()->isPersistent()) {
        EXPECT_EQ(this->engine->persistentScene()->rootCount(), 1u);
    }

    platform::Object::Destroy(second->gameObject());
    this->engine->StepFrame();
    // Emptied by the second one's teardown: with the first hidden from the search, the access no longer
    // answers it (the creating kinds make a new one).
    first->gameObject()->SetActive(false);
    EXPECT_NE(TypeParam::Instance(), first);
}

}  // namespace
