/*
 * Shows or hides a list of objects according to a toggler's look, optionally treating one of them
 * as the opposite of the rest. Apply works from the stored value and _exclusive, while the indexed
 * setter and SetToggleAll write straight to the objects, so what they set lasts only until the
 * next Apply.
 */
#include "ui/toggler/ActiveToggler.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace UI {

void ActiveToggler::Apply() {
    Toggler::Apply();
    platform::GameObject* exclusiveObject = _exclusive.get();
    for (const platform::WeakRef<platform::GameObject>& ref : _group) {
        platform::GameObject* element = ref.get();
        if (element == nullptr) continue;
        // With an exclusive element, look on gives it true and the others false; look off gives it
        // false and the others true. An exclusive object that is gone counts as none, so the whole
        // group follows the look.
        element->SetActive(exclusiveObject != nullptr ? (element == exclusiveObject) == _Toggle() : _Toggle());
    }
}

platform::GameObject* ActiveToggler::GetElement(int idx) const {
    if (idx < 0) throw std::out_of_range("toggler group index " + std::to_string(idx));
    return static_cast<size_t>(idx) < _group.size() ? _group[static_cast<size_t>(idx)].get() : nullptr;
}

void ActiveToggler::SetToggle(int idx, bool isOn) {
    if (platform::GameObject* element = GetElement(idx)) element->SetActive(isOn);
}

bool ActiveToggler::GetToggle(int idx) const {
    platform::GameObject* element = GetElement(idx);
    return element != nullptr && element->activeInHierarchy();
}

void ActiveToggler::SetToggleEx(platform::GameObject* target, bool isOn) {
    // Stored before the value, since SetToggle applies at once on a change and Apply reads
    // _exclusive.
    _exclusive = target;
    Toggler::SetToggle(isOn);
}

void ActiveToggler::SetToggleEx(int idx, bool isOn) {
    if (platform::GameObject* element = GetElement(idx)) SetToggleEx(element, isOn);
}

void ActiveToggler::SetToggleAll(bool isOn) {
    for (const platform::WeakRef<platform::GameObject>& ref : _group)
        if (platform::GameObject* element = ref.get()) element->SetActive(isOn);
}

void ActiveToggler::AddGroup(platform::GameObject* target) {
    const bool present = std::any_of(_group.begin(), _group.end(), [&](const auto& ref) { return ref.get() == target; });
    if (!present) _group.emplace_back(target);
}

void ActiveToggler::RemoveGroup(platform::GameObject* target) {
    // A null target matches the first entry whose object is gone.
    const auto it = std::find_if(_group.begin(), _group.end(), [&](const auto& ref) { return ref.get() == target; });
    if (it != _group.end()) _group.erase(it);
}

}  // namespace UI
