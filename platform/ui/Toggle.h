#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UIEvent.h"

namespace platform {

class Graphic;
class ToggleGroup;

// An on/off switch: a click flips it while it is interactable, enabled and active; `graphic` (the check mark or the
// lit dot) is drawn while it is on. In a group, turning one on turns the others off, and the group may refuse to
// let its last one go off. `onValueChanged()` runs after every change of the value (read `isOn()`), not for a set
// to the value it already has and not for `SetIsOnWithoutNotify`.
// A copy keeps its settings and its group (the copied group when the group was copied along) and joins it when it
// wakes; its listeners are not copied.
class Toggle : public Component, public IPointerClickHandler {
public:
    static constexpr bool COPYABLE = true;

    Toggle() : Component(false) {}
    Toggle(const Toggle& other);
    Toggle& operator=(const Toggle&) = delete;

    bool interactable = true;

    Graphic* graphic() const { return graphic_.get(); }
    // Shown at once as the value says.
    void graphic(Graphic* value);

    bool isOn() const { return isOn_; }
    void isOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    ToggleGroup* group() const { return group_.get(); }
    // Leaves the old group and joins the new one (none: no group). A toggle that joins while on becomes its
    // group's one toggle on.
    void group(ToggleGroup* value);

    UIEvent& onValueChanged() { return onValueChanged_; }

    void OnPointerClick(const PointerEventData& eventData) override;
    void RemapReferences(const CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    // Sets the value and the graphic; with `notify` the listeners run. Leaves the group alone.
    void Set(bool value, bool notify);
    void Show();

    bool isOn_ = false;
    WeakRef<Graphic> graphic_;
    WeakRef<ToggleGroup> group_;
    UIEvent onValueChanged_;
};

}  // namespace platform
