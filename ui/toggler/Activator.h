#pragma once

#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"

namespace UI {

// A switch over four fixed groups of scene objects, one stored value per group. A missing value list makes
// every apply do nothing; values past the fourth group throw std::out_of_range when applied.
class Activator : public platform::Component {
public:
    using Group = std::optional<std::vector<platform::WeakRef<platform::GameObject>>>;

    Activator() : Component(false) {}

    std::optional<std::vector<bool>> _toggle;
    Group _group0, _group1, _group2, _group3;

    const std::vector<Group*>& groups();
    void ApplyGroup();
    void ApplyGroup(int idx);
    bool operator[](int groupIdx) const { return _toggle.value().at(static_cast<size_t>(groupIdx)); }
    void SetToggle(int groupIdx, bool isOn);
    void SetToggle(bool isOn);
    void SetToggleExclusive(int groupIdx, bool isOn);
    void Toggle(int groupIdx);
    void Toggle();

private:
    std::vector<Group*> _groups;
};

}  // namespace UI
