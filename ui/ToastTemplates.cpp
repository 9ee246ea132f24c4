#include "ui/ToastTemplates.h"

#include <string>

#include "flow/PoolTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIToastAlarm.h"
#include "ui/UIToastText.h"
#include "ui/UIToastView.h"

namespace {

void RegisterOnce(const char* name, platform::Prefab::Builder builder) {
    const std::string path = std::string(PoolTemplates::UI_ITEMS_FOLDER) + "/" + name;
    if (platform::Prefab::Find(path) == nullptr) platform::Prefab::Register(path, std::move(builder));
}

}  // namespace

void ToastTemplates::EnsureRegistered() {
    RegisterOnce(UIToastView::TEMPLATE_NAME, [](platform::GameObject& root) {
        root.AddComponent<UIToastView>();
    });
    RegisterOnce(UIToastText::TEMPLATE_NAME, [](platform::GameObject& root) {
        auto* line = root.AddComponent<UIToastText>();
        auto* label = platform::GameObject::CreateWith<platform::RectTransform>("Text", root.transform());
        line->TextDescription = label->AddComponent<platform::Label>();
        line->rectTransform = label->GetComponent<platform::RectTransform>();
    });
    RegisterOnce(UIToastAlarm::TEMPLATE_NAME, [](platform::GameObject& root) {
        auto* alarm = root.AddComponent<UIToastAlarm>();
        alarm->TextDescription = root.AddComponent<platform::Label>();
        auto* icon = platform::GameObject::CreateWith<platform::RectTransform>("Icon", root.transform());
        icon->AddComponent<platform::Image>();
        alarm->image = icon;
    });
}
