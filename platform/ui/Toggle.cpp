/*
 * Implements both the switch and its group, which call into each other. A change asked for by a
 * click or through `isOn` first passes the group's refusal check, then `Set` stores the value,
 * redraws the mark and runs the listeners, and last the group switches the others off. `Set` does
 * not consult the group, so the group can switch its toggles off without being refused. Both sides
 * hold weak references and look the other up at each use.
 */
#include "platform/ui/Toggle.h"

#include <algorithm>

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

namespace platform {

// Both references still name the source's graphic and group here; RemapReferences then passes them
// through the clone map.
Toggle::Toggle(const Toggle& other)
    : Component(false), interactable(other.interactable), isOn_(other.isOn_), graphic_(other.graphic_),
      group_(other.group_) {}

void Toggle::RemapReferences(const CloneMap& map) {
    graphic_ = map.Map(graphic_);
    group_ = map.Map(group_);
}

void Toggle::Awake() {
    // Registering comes before Show because joining may change the value: a group with none on and
    // no `allowSwitchOff` turns its first toggle on.
    if (ToggleGroup* g = group_.get()) g->Register(*this);
    Show();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get()) g->Unregister(*this);
}

void Toggle::group(ToggleGroup* value) {
    if (value == group_.get()) return;
    if (ToggleGroup* old = group_.get()) old->Unregister(*this);
    // Stored before Register, which can switch toggles and run listeners that read `group()`.
    group_ = value;
    if (value != nullptr) value->Register(*this);
}

void Toggle::isOn(bool value) {
    if (value == isOn_) return;
    ToggleGroup* g = group_.get();
    // The last toggle on in a group that keeps one on stays on.
    if (!value && g != nullptr && !g->allowSwitchOff) return;
    // With A on and B clicked, B goes on and its listeners run first, then A goes off and its
    // listeners run. A listener of B can therefore still find A on.
    Set(value, true);
    if (value && g != nullptr) g->NotifyToggleOn(*this);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    if (value == isOn_) return;
    ToggleGroup* g = group_.get();
    if (!value && g != nullptr && !g->allowSwitchOff) return;
    Set(value, false);
    if (value && g != nullptr) {
        // Goes through Set directly, as NotifyToggleOn would run the listeners of the toggle that
        // goes off.
        for (Toggle* other : g->toggles())
            if (other != this) other->Set(false, false);
    }
}

void Toggle::Set(bool value, bool notify) {
    if (value == isOn_) return;
    isOn_ = value;
    Show();
    if (notify) onValueChanged_.Invoke(name().c_str());
}

void Toggle::graphic(Graphic* value) {
    graphic_ = value;
    Show();
}

void Toggle::Show() {
    if (Graphic* mark = graphic_.get()) mark->enabled(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData& eventData) {
    (void)eventData;
    if (!interactable || !isActiveAndEnabled()) return;
    isOn(!isOn_);
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> live;
    live.reserve(toggles_.size());
    for (const WeakRef<Toggle>& ref : toggles_)
        if (Toggle* t = ref.get()) live.push_back(t);
    return live;
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (const WeakRef<Toggle>& ref : toggles_)
        if (Toggle* t = ref.get(); t != nullptr && t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    for (Toggle* t : toggles()) t->Set(false, sendCallback);
}

void ToggleGroup::EnsureValidState() {
    if (allowSwitchOff || AnyTogglesOn()) return;
    const std::vector<Toggle*> live = toggles();
    if (!live.empty()) live.front()->Set(true, true);
}

void ToggleGroup::Register(Toggle& toggle) {
    std::erase_if(toggles_, [](const WeakRef<Toggle>& ref) { return ref.get() == nullptr; });
    const bool known = std::any_of(toggles_.begin(), toggles_.end(),
                                   [&](const WeakRef<Toggle>& ref) { return ref.get() == &toggle; });
    // A toggle given a group before it wakes registers twice, here and again from Awake; the test
    // keeps it listed once.
    if (!known) toggles_.emplace_back(&toggle);
    // Joining while on displaces the current one. Joining an empty group while off, without
    // `allowSwitchOff`, turns the joining toggle itself on.
    if (toggle.isOn())
        NotifyToggleOn(toggle);
    else
        EnsureValidState();
}

void ToggleGroup::Unregister(const Toggle& toggle) {
    std::erase_if(toggles_, [&](const WeakRef<Toggle>& ref) { return ref.get() == nullptr || ref.get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(const Toggle& toggle) {
    for (Toggle* other : toggles())
        if (other != &toggle) other->Set(false, true);
}

}  // namespace platform
