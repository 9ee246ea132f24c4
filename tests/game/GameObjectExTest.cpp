#include <gtest/gtest.h>

#include <any>
#include <string>

#include "core/GameObjectEx.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "support/FreshEngineTest.h"

using platform::GameObject;
using platform::Transform;
using platform::Vector3;

namespace {

class GameObjectExTest : public testsupport::FreshEngineTest {
protected:
    static GameObject* Make(const char* name, GameObject* parent = nullptr) {
        return GameObject::Create(name, parent ? parent->transform() : nullptr);
    }
};

struct Counter : platform::Component {
    static constexpr bool COPYABLE = true;
};

}  // namespace

TEST_F(GameObjectExTest, LookupsByNameAndTheirSearchOrder) {
    GameObject* root = Make("Root");
    GameObject* first = Make("First", root);
    GameObject* second = Make("Second", root);
    GameObject* grandchild = Make("Target", second);
    Make("Deeper", Make("Inner", first));

    // Only a grandchild under the second child bears the name: the deep search finds it, the direct one does not.
    EXPECT_EQ(GameObjectEx::FindDeepChild(root->transform(), "Target"), grandchild->transform());
    EXPECT_EQ(GameObjectEx::FindChild(root, "Target"), nullptr);
    EXPECT_EQ(GameObjectEx::FindChild(root, "Second/Target"), grandchild);
    // A direct child of the name wins over any deeper one.
    GameObject* direct = Make("Target", root);
    EXPECT_EQ(GameObjectEx::FindDeepChild(root->transform(), "Target"), direct->transform());
    // The parent itself is never compared.
    EXPECT_EQ(GameObjectEx::FindDeepChild(grandchild->transform(), "Target"), nullptr);
    EXPECT_EQ(GameObjectEx::FindDeepChild(root->transform(), "Deeper")->gameObject()->name(), "Deeper");

    auto* counter = grandchild->AddComponent<Counter>();
    EXPECT_EQ(GameObjectEx::Get<Counter>(second, "Target"), counter);
    EXPECT_EQ(GameObjectEx::GetDeep<Counter>(first->transform(), "Target"), nullptr);
    EXPECT_EQ(GameObjectEx::Get<Counter>(root, "Missing"), nullptr);
}

TEST_F(GameObjectExTest, CopiesOfAHiddenTemplateRowGoBesideIt) {
    GameObject* list = Make("List");
    GameObject* row = Make("Row", list);
    row->transform()->localPosition(Vector3(0, -50, 0));
    row->SetActive(false);
    GameObject* copy = GameObjectEx::MakeInstance(row);
    EXPECT_EQ(copy->transform()->parent(), list->transform());
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->transform()->localPosition(), Vector3(0, -50, 0));
    GameObject* shown = GameObjectEx::MakeInstanceWithActivate(row, list->transform());
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_EQ(list->transform()->childCount(), 3u);
}

TEST_F(GameObjectExTest, ChildrenAttachWithOrWithoutTheirWorldPlacement) {
    GameObject* parent = Make("Parent");
    parent->transform()->position(Vector3(10, 0, 0));
    parent->layer(5);
    GameObject* world = Make("World");
    world->transform()->position(Vector3(1, 0, 0));
    GameObjectEx::Add3DChild(parent, world);
    EXPECT_EQ(world->transform()->position(), Vector3(1, 0, 0));
    EXPECT_EQ(world->layer(), 5);
    GameObject* ui = Make("UI");
    ui->transform()->position(Vector3(1, 0, 0));
    GameObjectEx::AddUIChild(parent, ui);
    EXPECT_EQ(ui->transform()->position(), Vector3(11, 0, 0));

    Transform* appended = GameObjectEx::AppendChild(parent->transform(), "Slot");
    EXPECT_EQ(appended->parent(), parent->transform());
    EXPECT_EQ(appended->position(), Vector3(0, 0, 0));  // made at the origin, world placement kept

    GameObjectEx::ResetTransform(world, parent);
    EXPECT_EQ(world->transform()->position(), Vector3(10, 0, 0));
    GameObject* template_ = Make("Coin");
    template_->transform()->position(Vector3(3, 0, 0));
    GameObject* coin = GameObjectEx::NewUIChild(parent, template_);
    EXPECT_EQ(coin->transform()->localPosition(), Vector3(3, 0, 0));
    EXPECT_EQ(coin->layer(), 5);

    GameObjectEx::Toggle(coin);
    EXPECT_FALSE(coin->activeSelf());
}

TEST_F(GameObjectExTest, AddIfAddsOnceAndSetFillsImagesAndLabels) {
    GameObject* go = Make("Title");
    Counter* once = GameObjectEx::AddIf<Counter>(go);
    EXPECT_EQ(GameObjectEx::AddIf<Counter>(go), once);
    EXPECT_EQ(go->GetComponents<Counter>().size(), 1u);

    auto* label = Make("Name", go)->AddComponent<platform::Label>();
    GameObjectEx::Set<platform::Label>(go, "Name", std::string("Lo_Name"));
    EXPECT_EQ(label->text(), "Lo_Name");
    // A number is not a text: the label is left with a missing text.
    EXPECT_EQ(GameObjectEx::Set<platform::Label>(go, "Name", 42), go);
    EXPECT_FALSE(label->hasText());

    auto* image = Make("Icon", go)->AddComponent<platform::Image>();
    const platform::Sprite gem("Gem", nullptr, platform::Rect(0, 0, 8, 8));
    GameObjectEx::Set<platform::Image>(go, "Icon", &gem);
    EXPECT_EQ(image->sprite(), &gem);
    GameObjectEx::Set<platform::Image>(go, "Icon", std::string("not a sprite"));
    EXPECT_EQ(image->sprite(), nullptr);
}

TEST_F(GameObjectExTest, BindsAFieldNamedLikeTheComponentsObject) {
    struct View {
        Counter* goldLabel = nullptr;
        Counter* other = nullptr;
        std::vector<std::pair<std::string_view, Counter**>> FieldsForBinding() {
            return {{"goldLabel", &goldLabel}, {"other", &other}};
        }
    } view;
    auto* counter = Make("GoldLabel")->AddComponent<Counter>();
    GameObjectEx::BindObjFieldToComponent(view, counter);
    EXPECT_EQ(view.goldLabel, counter);
    EXPECT_EQ(view.other, nullptr);
}
