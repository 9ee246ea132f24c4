/*
 * Registers builders for the toast templates under the pool's UI items folder, where they are
 * found by path. Each builder receives an empty root, adds the toast component and wires its label
 * and icon references by hand. Repeated calls are harmless, since a taken path is skipped.
 */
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
    // The key is folder, slash and template name, so it must match the path the pool looks up.
    const std::string path = std::string(PoolTemplates::UI_ITEMS_FOLDER) + "/" + name;
    // A prefab already at the path wins, and the builder passed here is then dropped.
    if (platform::Prefab::Find(path) == nullptr) platform::Prefab::Register(path, std::move(builder));
}

}  // namespace

// A toast shows over the screen without blocking it: none of its parts takes a tap meant for what lies beneath.
void ToastTemplates::EnsureRegistered() {
    RegisterOnce(UIToastView::TEMPLATE_NAME, [](platform::GameObject& root) {
        root.AddComponent<UIToastView>();
    });
    RegisterOnce(UIToastText::TEMPLATE_NAME, [](platform::GameObject& root) {
        auto* line = root.AddComponent<UIToastText>();
        auto* label = platform::GameObject::CreateWith<platform::RectTransform>("Text", root.transform());
        auto* text = label->AddComponent<platform::Label>();
        text->raycastTarget(false);
        line->TextDescription = text;
        // The line moves its text child, not the root, so it gets the child's rect.
        line->rectTransform = label->GetComponent<platform::RectTransform>();
    });
    RegisterOnce(UIToastAlarm::TEMPLATE_NAME, [](platform::GameObject& root) {
        auto* alarm = root.AddComponent<UIToastAlarm>();
        // Unlike the text line, the alarm carries its label on the root; only the icon is a child.
        auto* text = root.AddComponent<platform::Label>();
        text->raycastTarget(false);
        alarm->TextDescription = text;
        auto* icon = platform::GameObject::CreateWith<platform::RectTransform>("Icon", root.transform());
        icon->AddComponent<platform::Image>()->raycastTarget(false);
        alarm->image = icon;
    });
}
