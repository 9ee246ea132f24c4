/*
 * Builds and runs a drop-down from plain UI objects: a button with an image and a caption, and a
 * temporary child object with one button per option. A click switches between Show, which builds
 * the column from the current options, and Hide, which destroys it. A choice runs Hide and then
 * the value setter, which clamps, redraws the caption and calls the listeners on a real change.
 * The click handlers hold weak references and do nothing once the component is gone.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WeakRef.h"
#include "platform/render/SpriteManifest.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

constexpr const char* LIST = "List";

RectTransform* RectOf(GameObject* object) { return static_cast<RectTransform*>(object->transform()); }

Label* CaptionUnder(GameObject* object, const std::string& text, float fontSize) {
    GameObject* child = GameObject::CreateWith<RectTransform>("Label", object->transform());
    RectTransform* rt = RectOf(child);
    // Anchors on opposite corners with a zero sizeDelta make the caption as large as its parent,
    // also after the parent is resized.
    rt->anchorMin({0.0f, 0.0f});
    rt->anchorMax({1.0f, 1.0f});
    rt->sizeDelta({0.0f, 0.0f});
    auto* label = child->AddComponent<Label>();
    label->text(text);
    label->fontSize(fontSize);
    return label;
}

Button* ButtonOn(GameObject* object) {
    auto* image = object->AddComponent<Image>();
    image->sprite(SpriteManifest::LoadSprite("UI/Button"));
    auto* button = object->AddComponent<Button>();
    button->targetGraphic(image);
    return button;
}

}  // namespace

void Dropdown::Awake() {
    if (Button* button = gameObject()->GetComponent<Button>()) {
        (void)button->onClick().AddListener([self = WeakRef<Dropdown>(this)] {
            Dropdown* d = self.get();
            if (d == nullptr) return;
            if (d->expanded())
                d->Hide();
            else
                d->Show();
        });
    }
}

void Dropdown::ClearOptions() {
    options_.clear();
    // Written directly instead of through the setter, so emptying the list calls no listener.
    value_ = 0;
    Hide();
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& names) {
    options_.insert(options_.end(), names.begin(), names.end());
    RefreshShownValue();
}

void Dropdown::value(int index) {
    // An empty list gives last = 0, so the clamp range stays valid; with three options an index of
    // 7 becomes 2.
    const int last = std::max(0, static_cast<int>(options_.size()) - 1);
    const int clamped = std::clamp(index, 0, last);
    const bool changed = clamped != value_;
    value_ = clamped;
    RefreshShownValue();
    if (!changed) return;
    const auto listeners = listeners_;  // a listener may add or remove listeners
    for (const auto& [id, listener] : listeners) listener(value_);
}

int Dropdown::AddListener(ChangeListener listener) {
    const int id = nextListener_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void Dropdown::RefreshShownValue() {
    Label* label = captionText.get();
    if (label == nullptr) return;
    // The index is in range because the setter clamps it, ClearOptions resets it and AddOptions
    // only makes the list longer.
    label->text(options_.empty() ? std::string() : options_[static_cast<size_t>(value_)]);
}

void Dropdown::Show() {
    Hide();
    expanded_ = true;
    const RectTransform* own = RectOf(gameObject());
    const Vector2 size = own->sizeDelta();
    GameObject* list = GameObject::CreateWith<RectTransform>(LIST, transform());
    list_ = list;
    for (size_t i = 0; i < options_.size(); ++i) {
        GameObject* item = GameObject::CreateWith<RectTransform>("Item", list->transform());
        RectTransform* rt = RectOf(item);
        rt->sizeDelta(size);
        // The factor i + 1 leaves the caption's own row free: at a height of 40 the offsets are
        // -40, -80 and so on.
        rt->anchoredPosition({0.0f, -size.y * static_cast<float>(i + 1)});
        (void)CaptionUnder(item, options_[i], 28.0f);
        (void)ButtonOn(item)->onClick().AddListener([self = WeakRef<Dropdown>(this), i] {
            Dropdown* d = self.get();
            if (d == nullptr) return;
            // Closing comes first, so a listener that calls Show keeps the column it opened.
            d->Hide();
            d->value(static_cast<int>(i));
        });
    }
}

void Dropdown::Hide() {
    expanded_ = false;
    if (GameObject* list = list_.get()) Object::Destroy(list);
    list_ = nullptr;
}

Dropdown* Dropdown::Create(const std::string& name, Transform* parent, float width, float height) {
    GameObject* object = GameObject::CreateWith<RectTransform>(name, parent);
    RectOf(object)->sizeDelta({width, height});
    (void)ButtonOn(object);
    // Awake looks for the Button on this object once, so the button has to be there before this
    // component is added.
    auto* dropdown = object->AddComponent<Dropdown>();
    dropdown->captionText = CaptionUnder(object, "", 30.0f);
    return dropdown;
}

}  // namespace platform
