#pragma once

#include <string>

#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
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
class UISpineRenderer;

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
    platform::WeakRef<UISpineRenderer> manSpine;  // the placed manager's animated figure
    platform::WeakRef<UI::Toggler> manToggler;
    platform::WeakRef<UI::UINoti> noti;
    // The running loop of the manager's animation; empty when none runs.
    platform::Coroutine spinCo;

    void OnRefresh() override;
    void OnExit() override;

    void OnClickBtnCompleteResearch();
    void OnClickBtnImmediatelyComplete();
    void OnClickBtnSelectManager();
    void OnBtnReserch();
    // The confirmed finish at once, at the price of the time left now.
    void _OnBtnClickConfirmYes();
    void CompleteResearch(int gemCost);
    void SetAlarm() const;

    // Plays the skeleton row's action once, then its idle, again every action term plus the action's length.
    platform::Routine AnimationLoopCo(std::string spineKey);
    void StopAnimation();

    // The bar's fill for t seconds left of d: full when the duration is unknown or zero.
    static float Progress(int leftSeconds, int durationSeconds);
};
