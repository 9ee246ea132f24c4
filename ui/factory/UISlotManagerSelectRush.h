#pragma once

#include <string>

#include "platform/engine/WeakRef.h"
#include "platform/ui/RecyclingScrollCell.h"

class FocusObject;

namespace platform {
class Image;
class RectTransform;
}  // namespace platform

namespace UI {

class ActiveToggler;
class UIManagerSkillContainer;
class UISlotManager;
class UIStatRushModuler;

// One candidate of the gold rush's manager list: its card, whether it is a dismantle manager, its rush stats and
// skills, and the button that sends it into the rush.
class UISlotManagerSelectRush : public platform::RecyclingScrollCell {
public:
    void OnEnter(const std::string& manKey);
    void OnRefresh();
    void OnBtnPlacementManager();
    void OnClickManagerSlot();
    void OnExitCellView() override;

    const std::string& manKey() const { return _manKey; }

    platform::WeakRef<UISlotManager> slotManager;
    platform::WeakRef<ActiveToggler> toggleFitness;
    platform::WeakRef<platform::Image> imgTypeIcon;
    platform::WeakRef<UIStatRushModuler> stat;
    platform::WeakRef<UIManagerSkillContainer> skillContainer;
    platform::WeakRef<FocusObject> focusObj;
    platform::WeakRef<platform::RectTransform> rt;

private:
    std::string _manKey;
};

}  // namespace UI
