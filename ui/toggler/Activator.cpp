/*
 * Drives up to four groups of scene objects from the flags in _toggle, flag i switching group i.
 * The setters store their flags before applying, because ApplyGroup reads the stored flag and
 * hands it to SetActive on the group's live objects. Flags written from outside show only after an
 * ApplyGroup call.
 */
#include "ui/toggler/Activator.h"

#include <stdexcept>

namespace UI {

const std::vector<Activator::Group*>& Activator::groups() {
    if (_groups.empty()) _groups = {&_group0, &_group1, &_group2, &_group3};
    return _groups;
}

void Activator::ApplyGroup(int idx) {
    if (!_toggle) return;
    // A negative index turns into a huge size_t, so at() throws for -1 just as it does for 4.
    Group* group = groups().at(static_cast<size_t>(idx));
    if (!*group) return;
    const bool on = _toggle->at(static_cast<size_t>(idx));
    for (const auto& ref : **group)
        if (platform::GameObject* go = ref.get()) go->SetActive(on);
}

void Activator::ApplyGroup() {
    if (!_toggle) return;
    for (size_t i = 0; i < _toggle->size(); ++i) ApplyGroup(static_cast<int>(i));
}

void Activator::SetToggle(int groupIdx, bool isOn) {
    if (!_toggle) return;
    _toggle->at(static_cast<size_t>(groupIdx)) = isOn;
    ApplyGroup(groupIdx);
}

void Activator::SetToggle(bool isOn) {
    if (!_toggle) return;
    for (size_t i = 0; i < _toggle->size(); ++i) (*_toggle)[i] = isOn;
    ApplyGroup();
}

// The others are hidden first, so the chosen group is the last to change.
void Activator::SetToggleExclusive(int groupIdx, bool isOn) {
    if (!_toggle) return;
    for (size_t i = 0; i < _toggle->size(); ++i) {
        if (static_cast<int>(i) == groupIdx) continue;
        (*_toggle)[i] = !isOn;
        ApplyGroup(static_cast<int>(i));
    }
    SetToggle(groupIdx, isOn);
}

void Activator::Toggle(int groupIdx) {
    if (!_toggle) return;
    // vector<bool> returns a proxy instead of a bool&; auto&& binds to it, so the write below
    // reaches the stored bit.
    auto&& value = _toggle->at(static_cast<size_t>(groupIdx));
    value = !value;
    ApplyGroup();
}

void Activator::Toggle() {
    if (!_toggle) return;
    for (size_t i = 0; i < _toggle->size(); ++i) (*_toggle)[i] = !(*_toggle)[i];
    ApplyGroup();
}

}  // namespace UI
