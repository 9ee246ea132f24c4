#include "devtools/DevScenes.h"

#include "devtools/MaxLvTest.h"
#include "devtools/TouchTest.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/render/SpriteManifest.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace {

// Build indices of their own, clear of the game's scenes.
constexpr int FIRST_INDEX = 100;

platform::GameObject* Placed(const char* name, platform::Transform* parent, platform::Vector2 offset,
                             platform::Vector2 size) {
    platform::GameObject* object = platform::GameObject::CreateWith<platform::RectTransform>(name, parent);
    auto* rt = static_cast<platform::RectTransform*>(object->transform());
    rt->anchorMin({0.5f, 0.5f});
    rt->anchorMax({0.5f, 0.5f});
    rt->sizeDelta(size);
    rt->anchoredPosition(offset);
    return object;
}

platform::Label* Text(platform::GameObject* object, const std::string& text) {
    auto* label = object->AddComponent<platform::Label>();
    label->text(text);
    label->fontSize(40.0f);
    return label;
}

platform::GameObject* Canvas(const char* name) {
    platform::GameObject* root = platform::GameObject::CreateWith<platform::RectTransform>(name);
    root->AddComponent<platform::Canvas>();
    return root;
}

void BuildMaxLvTest(platform::Scene&) {
    platform::GameObject* root = Canvas("MaxLvTest");
    (void)root->AddComponent<MaxLvTest>();
    (void)Text(Placed("Hint", root->transform(), {0.0f, 0.0f}, {900.0f, 120.0f}), "A: log the level purchase");
}

void BuildTouchTest(platform::Scene&) {
    platform::GameObject* root = Canvas("TouchTest");
    auto* probe = root->AddComponent<TouchTest>();
    probe->holder = platform::WeakRef<platform::Transform>(
        Placed("Holder", root->transform(), {0.0f, 0.0f}, {1080.0f, 1920.0f})->transform());
    probe->touchCount = platform::WeakRef<platform::Label>(
        Text(Placed("TouchCount", root->transform(), {0.0f, 700.0f}, {900.0f, 120.0f}), "TouchCount : 0"));
    platform::GameObject* touch = Placed("BtnTouch", root->transform(), {0.0f, -600.0f}, {600.0f, 160.0f});
    auto* image = touch->AddComponent<platform::Image>();
    image->sprite(platform::SpriteManifest::LoadSprite("UI/Button"));
    auto* button = touch->AddComponent<platform::Button>();
    button->targetGraphic(image);
    (void)Text(Placed("Text", touch->transform(), {0.0f, 0.0f}, {600.0f, 160.0f}), "Touch");
    (void)button->onClick().AddListener([self = platform::WeakRef<TouchTest>(probe)] {
        if (TouchTest* p = self.get()) (void)p->Touch();
    });
}

}  // namespace

const std::vector<std::string>& DevScenes::Names() {
    static const std::vector<std::string> names = {"MaxLvTest", "TouchTest"};
    return names;
}

void DevScenes::Register() {
    platform::SceneManager::Register("MaxLvTest", FIRST_INDEX, &BuildMaxLvTest);
    platform::SceneManager::Register("TouchTest", FIRST_INDEX + 1, &BuildTouchTest);
}
