#pragma once

#include <vector>

#include "ui/toggler/Toggler.h"

namespace UI {

// Shows its group while on; with an exclusive element, that one shows the look's value and the others its
// opposite.
class ActiveToggler : public Toggler {
public:
    std::vector<platform::WeakRef<platform::GameObject>> _group;
    platform::WeakRef<platform::GameObject> _exclusive;

    const std::vector<platform::WeakRef<platform::GameObject>>& group() const { return _group; }
    platform::GameObject* exclusive() const { return _exclusive.get(); }
    void exclusive(platform::GameObject* value) { _exclusive = value; }

    void Apply() override;
    using Toggler::SetToggle;
    // The element's own active state, directly; the stored value stays. Past the end: nothing; negative: throws.
    virtual void SetToggle(int idx, bool isOn);
    virtual bool GetToggle(int idx) const;
    virtual void SetToggleEx(platform::GameObject* target, bool isOn);
    virtual void SetToggleEx(int idx, bool isOn);
    virtual void SetToggleAll(bool isOn);

    void AddGroup(platform::GameObject* target);
    void RemoveGroup(platform::GameObject* target);
    void ClearGroup() { _group.clear(); }
    platform::GameObject* GetElement(int idx) const;
};

}  // namespace UI
