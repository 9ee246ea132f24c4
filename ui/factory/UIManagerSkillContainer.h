#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace platform {
class Transform;
}  // namespace platform

namespace UI {

class UISlotManagerSkill;

// A manager's skill icons, taken from the slot pool in the order of the manager's skills.
class UIManagerSkillContainer : public platform::Component {
public:
    UIManagerSkillContainer() : Component(false) {}

    // An empty factory key shows the skills outside any factory.
    void OnEnter(const std::string& manKey, const std::string& facKey);
    void Refresh(const std::string& facKey) { RefreshSlots(facKey); }
    void RefreshSlots(const std::string& facKey);
    void RecycleSlots();
    void OnExit() { RecycleSlots(); }
    void OnSkillLvUpRefresh();

    platform::WeakRef<platform::Transform> slotHolder;
    float slotSpacing = 80.0f;  // the icons run rightwards from the holder
    std::vector<platform::WeakRef<UISlotManagerSkill>> slots;

private:
    std::string _manKey;
    std::string _facKey;
};

}  // namespace UI
