#pragma once

#include <string>

#include "platform/engine/WeakRef.h"
#include "platform/ui/RecyclingScrollCell.h"

namespace platform {
class RectTransform;
}  // namespace platform

namespace UI {

class ActiveToggler;
class UISlotManagerLab;
class UIText;

// One manager of the laboratory manager list (and the laboratory's current manager above it): its card, how much
// research time it takes off, whether its kind suits the research, and the buttons that place it or take it off.
class UISlotManagerSelectLab : public platform::RecyclingScrollCell {
public:
    void OnEnter(const std::string& manKey, const std::string& labKey);
    void OnBtnClickPlacement();
    void OnBtnClickRemoveManager();
    void OnClickManagerSlot();
    void OnExitCellView() override;
    // The card without handing the cell back: the current-manager cell is no list cell.
    void Leave();

    const std::string& manKey() const { return _manKey; }

    platform::WeakRef<UISlotManagerLab> slotManager;
    platform::WeakRef<UIText> txtEffect;
    platform::WeakRef<ActiveToggler> toggler;  // the conformity mark
    // Shows the remove button while the manager sits in this laboratory, the place button otherwise.
    platform::WeakRef<ActiveToggler> placedHere;
    platform::WeakRef<platform::RectTransform> rt;

    // Whether the manager's kind serves the research: every manager for a utility research.
    static bool IsConformity(const std::string& manKey, const std::string& labKey);

private:
    std::string _manKey;
    std::string _labKey;
};

}  // namespace UI
