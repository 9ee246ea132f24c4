/*
 * Keeps one on/off value and spreads it down a tree of togglers. A change is stored first and then
 * applied, and Apply calls SetToggle on the children, which repeat the same steps; a child that
 * already holds its value stops the spread there.
 */
#include "ui/toggler/Toggler.h"

#include <stdexcept>

namespace UI {

void Toggler::Apply() {
    Toggler* exclusive = _exclusiveChild.get();
    for (const platform::WeakRef<Toggler>& ref : _child) {
        Toggler* c = ref.get();
        if (c == nullptr) continue;
        // With the second of three children exclusive, a stored true gives them false, true,
        // false.
        c->SetToggle(exclusive == nullptr || c == exclusive ? _toggle : !_toggle);
    }
}

void Toggler::SetToggle(bool isOn) {
    if (isOn == _toggle) return;
    _toggle = isOn;
    Apply();
}

void Toggler::Toggle() {
    _toggle = !_toggle;
    Apply();
}

void Toggler::AddTogglersInChildren() {
    // The template below only appends, so without the clear a second call would list each child
    // twice.
    _child.clear();
    AddTogglersInChildren<Toggler>();
}

Toggler* Toggler::ChildAt(int childIdx) const {
    if (childIdx < 0 || static_cast<size_t>(childIdx) >= _child.size())
        throw std::out_of_range("toggler child index " + std::to_string(childIdx));
    return _child[static_cast<size_t>(childIdx)].get();
}

void Toggler::SetToggleChild(int childIdx, bool isOn) {
    if (Toggler* c = ChildAt(childIdx)) c->SetToggle(isOn);
}

void Toggler::SetToggleChildEx(Toggler* target, bool isOn) {
    // Set before the value because Apply reads it. A null target, also the result of an index
    // whose child is gone, leaves no exception among the children.
    _exclusiveChild = target;
    SetToggle(isOn);
}

void Toggler::SetToggleChildEx(int childIdx, bool isOn) { SetToggleChildEx(ChildAt(childIdx), isOn); }

}  // namespace UI
