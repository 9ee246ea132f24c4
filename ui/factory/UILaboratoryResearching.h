#pragma once

#include "platform/engine/WeakRef.h"
#include "ui/factory/UILaboratoryState.h"

namespace platform {
class GameObject;
class Image;
class Slider;
}  // namespace platform
namespace UI {
class Toggler;
class UINoti;
class UIText;
}  // namespace UI

// A laboratory running a research: its levels and effects, the time left and its bar, the manager shortening it,
// and the ways to collect it, finish it at once for gems or change it.
class UILaboratoryResearching : public UILaboratoryState {
public:
    platform::WeakRef<platform::Image> imgIcon;
    platform::WeakRef<UI::UIText> txtName;
    platform::WeakRef<UI::UIText> txtCurLv;
    platform::WeakRef<UI::UIText> txtNextLv;
    platform::WeakRef<UI::UIText> txtCurState;
    platform::WeakRef<UI::UIText> txtNextState;
    platform::WeakRef<UI::UIText> txtLeftTime;
    platform::WeakRef<UI::UIText> txtImmedCost;
    platform::WeakRef<platform::Slider> slider;
    platform::WeakRef<UI::Toggler> toggler;  // shown while the research runs
    platform::WeakRef<platform::GameObject> imgManagerSlot;
    platform::WeakRef<platform::Image> imgManager;  // the placed manager's figure
    platform::WeakRef<UI::Toggler> manToggler;
    platform::WeakRef<UI::UINoti> noti;

    void OnRefresh() override;

    void OnClickBtnCompleteResearch();
    void OnClickBtnImmediatelyComplete();
    void OnClickBtnSelectManager();
    void OnBtnReserch();
    // The confirmed finish at once, at the price of the time left now.
    void _OnBtnClickConfirmYes();
    void CompleteResearch(int gemCost);
    void SetAlarm() const;

    // The bar's fill for t seconds left of d: full when the duration is unknown or zero.
    static float Progress(int leftSeconds, int durationSeconds);
};
