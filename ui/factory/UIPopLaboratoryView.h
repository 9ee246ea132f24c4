#pragma once

#include <string>
#include <vector>

#include "platform/engine/WeakRef.h"
#include "ui/UIPopupViewT.h"
#include "ui/factory/UIPopLaboratoryModel.h"

namespace platform {
class Animator;
class Transform;
}  // namespace platform
namespace UI {
class Toggler;
class UINoti;
class UIText;
}  // namespace UI
class UISlotLaboratory;

// The laboratories the player owns, the next one to buy and the package laboratory, one slot each; the experiment
// button and the automatic manager switch.
class UIPopLaboratoryView : public UI::UIPopupViewT<UIPopLaboratoryModel> {
public:
    static constexpr const char* trigger = "SetManager";
    // The once-a-second refresh of the running researches.
    static constexpr const char* REFRESH_SLOTS = "OnRefreshLabSlots";
    static constexpr float REFRESH_PERIOD = 1.0f;

    // Anchor i takes the i-th buyable laboratory, the last one the package laboratory.
    std::vector<platform::WeakRef<platform::Transform>> slotHolders;
    std::vector<platform::WeakRef<UISlotLaboratory>> labSlots;
    platform::WeakRef<UI::UINoti> notiExperimentPointRcvable;
    platform::WeakRef<platform::Animator> anim;
    platform::WeakRef<UI::UIText> txtTime;
    platform::WeakRef<UI::Toggler> autoToggler;

    void OnEnter(UIPopLaboratoryModel* model) override;
    void OnRefresh() override;
    // Closing: the top bar back to the lobby, the refresh stopped and every slot back to its pool. The state
    // calls it before the view's object goes, so the slots survive.
    void OnLeave();

    void Generateslots();
    void RemoveSlots();
    // Every slot, or only those with a research running.
    void RefreshSlots(bool researchingOnly);
    void RefreshExperimentNoti();
    void OnChangeAlarmState();
    void OnSetManager(const std::string& manKey);

    void OnClickBtnAuto();
    void OnBtnOpenExperimentLab();

private:
    void RefreshAuto();
};
