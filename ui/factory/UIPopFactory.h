/*
 * Ties together the factory panel's model, view and state. On entry the state unpacks its
 * StateParams into a UIPopFactoryParam and gives that to the model, which hands it out again
 * through a typed accessor. The view receives the model in its own OnEnter and reaches its widgets
 * through weak references. Messages arrive at the state's OnEvent.
 */
#pragma once

#include <string>

#include "platform/engine/WeakRef.h"
#include "ui/UIPopupModel.h"
#include "ui/UIPopupState.h"
#include "ui/UIPopupViewT.h"
#include "ui/factory/UIPopFactoryParam.h"

// Forward declarations are enough while these types appear here just as references, pointers or
// WeakRef arguments. A source file that calls into one of them has to include its header.
class ButtonRepeater;
class FactoryModel;
namespace platform {
class Image;
class Slider;
}  // namespace platform
namespace UI {
class ActiveToggler;
class UIBuyFactoryButton;
class UIButtonPayment;
class UIFactoryStat;
class UIMainFactoryManagerSlotController;
class UIText;
}  // namespace UI

class UIPopFactoryModel : public UI::UIPopupModel {
public:
    // Null when BaseParam is null or holds another popup's parameter, so callers test the result.
    UIPopFactoryParam* Param() const { return dynamic_cast<UIPopFactoryParam*>(BaseParam); }
};

// The factory panel: level-up with its price and repeat, evolution progress, stats, auto state, the manager slots
// and paging between floors.
class UIPopFactoryView : public UI::UIPopupViewT<UIPopFactoryModel> {
public:
    void OnEnter(UIPopFactoryModel* model) override;
    void OnRefresh() override;
    void OnExit() override;
    void OnToggleLvUpType();
    void OnBuyFactory();
    void OnRefreshBuyFactory();

    // Buttons.
    void OnBtnLvUp();
    void OnBtnLvUpType();
    void OnBtnScrollUp();
    void OnBtnScrollDown();

    void OnLvUp();
    void SwapData(FactoryModel& model);
    const std::string& facKey() const;
    int level() const;
    // Levels the price button buys: at least one.
    int LvUpCount() const;

    // The widgets are not owned. A reference can be empty or outlive its widget, so fetch the
    // pointer and test it at the moment of use.
    platform::WeakRef<UI::UIText> txtFactoryName;
    platform::WeakRef<UI::UIText> txtFactoryLv;
    platform::WeakRef<platform::Slider> sliderEvolutionBar;
    platform::WeakRef<platform::Image> factoryTypeIcon;
    platform::WeakRef<platform::Slider> sliderEvolutionBarPrev;
    platform::WeakRef<UI::UIFactoryStat> mainStat;
    platform::WeakRef<UI::UIFactoryStat> subStat;
    platform::WeakRef<UI::ActiveToggler> toggleAuto;
    platform::WeakRef<UI::UIText> txtAutoState;
    platform::WeakRef<UI::UIText> txtReqManagerLv;
    platform::WeakRef<UI::ActiveToggler> lvUpTypeToggler;
    platform::WeakRef<UI::UIMainFactoryManagerSlotController> slotCon;
    platform::WeakRef<UI::ActiveToggler> unlockStateToggler;
    platform::WeakRef<platform::Image> iconMainStat;
    platform::WeakRef<UI::UIText> txtEvolutionRate;
    platform::WeakRef<UI::UIText> txtLvUpPossibleCount;
    platform::WeakRef<UI::UIText> txtNextMainStat;
    platform::WeakRef<UI::ActiveToggler> lvUpBtnToggler;
    platform::WeakRef<UI::UIButtonPayment> uiButtonPayment;
    platform::WeakRef<ButtonRepeater> repeater;
    platform::WeakRef<UI::UIBuyFactoryButton> buyFactory;

private:
    void EnterWidgets();
    FactoryModel* facModel() const;
    void Scroll(int step);
};

class UIPopFactoryState : public UI::UIPopupState<UIPopFactoryModel, UIPopFactoryView> {
public:
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        // The base entry runs first. The result of FromParams goes to the model as it is, without
        // a substitute parameter.
        Model()->OnEnter<UIPopFactoryState>(UIPopFactoryParam::FromParams(StateParams));
    }
    void OnEvent(Tessary::EventMessage* msg) override;
};
