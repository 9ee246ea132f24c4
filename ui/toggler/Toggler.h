#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"

namespace UI {

// One stored on/off value, shown by the kinds' looks and passed on to child togglers. The look reads the value
// inverted when _inverseSelf is set; children always get the stored value.
class Toggler : public platform::Component {
public:
    Toggler() : Component(false) {}

    bool _toggle = false;
    bool _inverseSelf = false;
    bool _dontApplyInEditor = false;
    // Takes the value while every other child takes its opposite.
    platform::WeakRef<Toggler> _exclusiveChild;
    std::vector<platform::WeakRef<Toggler>> _child;

    bool _Toggle() const { return _toggle != _inverseSelf; }
    std::vector<platform::WeakRef<Toggler>>& child() { return _child; }

    virtual void Apply();
    // Applies only on a change.
    virtual void SetToggle(bool isOn);
    virtual void Toggle();
    virtual void AddTogglersInChildren();
    // Every T on this object and below, appended (again when already there).
    template <class T>
    void AddTogglersInChildren() {
        for (T* found : gameObject()->GetComponentsInChildren<T>(true))
            if (found != this) _child.emplace_back(found);
    }
    // An index outside the list throws std::out_of_range.
    virtual void SetToggleChild(int childIdx, bool isOn);
    virtual void SetToggleChildEx(Toggler* target, bool isOn);
    virtual void SetToggleChildEx(int childIdx, bool isOn);

protected:
    Toggler* ChildAt(int childIdx) const;
};

}  // namespace UI
