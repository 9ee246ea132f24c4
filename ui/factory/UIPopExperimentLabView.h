#pragma once

#include <string>

#include "platform/engine/WeakRef.h"
#include "ui/UIPopupViewT.h"
#include "ui/factory/UIPopExperimentLabModel.h"

namespace platform {
class Slider;
}  // namespace platform
namespace UI {
class ActiveToggler;
class GrayToggler;
class UINoti;
class UIText;
}  // namespace UI

// The experiment: the research points it holds against its capacity, what it makes and how often, the time to the
// next output, and the button that takes the points.
class UIPopExperimentLabView : public UI::UIPopupViewT<UIPopExperimentLabModel> {
public:
    static constexpr const char* PACKAGE_KEY = "Shop_Main_Package_Experiment";
    static constexpr const char* REWARD_KEY = "Reward_Asset_LabPoint";

    platform::WeakRef<UI::UIText> txtLeftTime;
    platform::WeakRef<platform::Slider> pointAmountBar;
    platform::WeakRef<UI::UIText> txtCurPoint;
    platform::WeakRef<UI::UIText> txtProduceAmount;
    platform::WeakRef<UI::UIText> txtProduceDelay;
    platform::WeakRef<UI::UIText> txtCapacity;
    platform::WeakRef<UI::ActiveToggler> togglePackageButton;
    platform::WeakRef<UI::ActiveToggler> toggleStateText;
    platform::WeakRef<UI::GrayToggler> toggleTakeButton;
    platform::WeakRef<UI::UINoti> notiFull;

    void OnEnter(UIPopExperimentLabModel* model) override;
    void OnRefresh() override;
    void OnExit() override;

    void OnBtnReceivePoint();
    void OnBtnPurchaseResearchPointPackage();
};
