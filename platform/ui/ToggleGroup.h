#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace platform {

class Toggle;

// At most one of its toggles is on. Without `allowSwitchOff` the one on cannot be turned off by itself (a click
// or a set to off is refused) and a group whose toggles are all off turns its first one on when a toggle joins.
// Toggles are kept in the order they joined; destroyed ones drop out.
class ToggleGroup : public Component {
public:
    ToggleGroup() : Component(false) {}

    bool allowSwitchOff = false;

    // The live toggles in the order they joined.
    std::vector<Toggle*> toggles() const;
    size_t toggleCount() const { return toggles().size(); }
    bool AnyTogglesOn() const { return ActiveToggle() != nullptr; }
    Toggle* ActiveToggle() const;
    // Turns every toggle off, whatever `allowSwitchOff` says; with `sendCallback` each changed one notifies.
    void SetAllTogglesOff(bool sendCallback = true);
    // Without `allowSwitchOff` and with no toggle on, the first one is turned on.
    void EnsureValidState();

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(const Toggle& toggle);
    // `toggle` went on: every other one goes off (notifying).
    void NotifyToggleOn(const Toggle& toggle);

    std::vector<WeakRef<Toggle>> toggles_;
};

}  // namespace platform
