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
class UIStatModuler;

// One manager of the placement popup's list: its card, whether it suits the factory, its stats and skills there,
// and the button that places it.
class UISlotManagerSelect : public platform::RecyclingScrollCell {
public:
    void OnEnter(const std::string& manKey, const std::string& facKey);
    void OnRefresh(const std::string& facKey);
    void OnBtnPlacementManager();
    void OnClickManagerSlot();
    void OnExitCellView() override;

    const std::string& manKey() const { return _manKey; }

    platform::WeakRef<UISlotManager> slotManager;
    platform::WeakRef<ActiveToggler> toggleFitness;
    platform::WeakRef<platform::Image> imgTypeIcon;
    platform::WeakRef<UIStatModuler> stat;
    platform::WeakRef<UIManagerSkillContainer> skillContainer;
    platform::WeakRef<FocusObject> focusObj;
    platform::WeakRef<platform::RectTransform> rt;  // its height is the list's row height

private:
    std::string _manKey;
};

}  // namespace UI
