/*
 * Shows how many research points the experiment holds and lets the player take them. OnRefresh
 * reads the experiment afresh each time and writes every widget, so it can run as often as
 * messages ask for it. Taking the points empties the experiment into a reward box, applies the box
 * to the user data, opens the reward page and closes the popup.
 */
#include "ui/factory/UIPopExperimentLabView.h"

#include "Tessary/BigNum/BigNum.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringFormat.h"
#include "core/time/TimeMan.h"
#include "core/time/TimeTools.h"
#include "flow/PopupRequest.h"
#include "kinds/Contents.h"
#include "platform/ui/Slider.h"
#include "rules/RewardBox.h"
#include "rules/RewardInfo.h"
#include "tables/TopBarType.h"
#include "ui/UITool.h"
#include "ui/lobby/UIPopPackageParam.h"
#include "rules/UIPopRewardPageParam.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/toggler/GrayToggler.h"
#include "ui/widget/UINoti.h"
#include "ui/widget/WeakWrites.h"
#include "userdata/LaboratoryInfo.h"
#include "userdata/Shop.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

void UIPopExperimentLabView::OnEnter(UIPopExperimentLabModel* model) {
    UIPopupViewT::OnEnter(model);
    // OnExit sends the matching false, which takes the highlight off the top bar again.
    Tessary::UIStateManager::Send(EventName::UI::OnHighlightTopBar, TopBarType::LabPoint, true);
    OnRefresh();
}

void UIPopExperimentLabView::OnExit() {
    Tessary::UIStateManager::Send(EventName::UI::OnHighlightTopBar, TopBarType::LabPoint, false);
    UIPopupViewT::OnExit();
}

void UIPopExperimentLabView::OnRefresh() {
    UserData::UserDataCore* data = User::data();
    if (data == nullptr) return;
    // The package button is on only as long as the package has not been bought.
    if (UI::ActiveToggler* package = togglePackageButton.get())
        package->SetToggle(!data->shop()->IsBought(PACKAGE_KEY));
    UserData::Experiment& experiment = data->labInfo()->experiment;
    // One time is used for the points, the full state and the time left, so the figures on screen
    // agree with each other.
    const int64_t now = TimeMan::NowJs();
    const int delay = experiment.GetDelay();
    const int output = experiment.CalcOutput();
    const int capacity = experiment.CalcMaxCapacity();
    const int points = experiment.GetPoint(now);
    const bool full = experiment.IsMax(now);

    if (UI::ActiveToggler* stateText = toggleStateText.get()) stateText->SetToggle(!full);
    if (UI::GrayToggler* take = toggleTakeButton.get()) take->SetToggle(points > 0);
    // With 100 points of 400 the bar stands at 0.25. It is capped at 1, and a capacity of 0 shows
    // a full bar instead of dividing by zero.
    if (platform::Slider* bar = pointAmountBar.get())
        bar->value(capacity > 0 ? std::min(1.0f, static_cast<float>(points) / static_cast<float>(capacity)) : 1.0f);
    UI::WeakWrites::Write(txtCurPoint, Tessary::StringFormat::Format("{0} / {1}", points, capacity));
    UI::WeakWrites::Write(txtProduceAmount, std::to_string(output));
    UI::WeakWrites::Write(txtProduceDelay, UITool::SecToMin(delay));
    UI::WeakWrites::Write(txtCapacity, std::to_string(capacity));
    // A generator that has not started yet has no next output to count down to.
    const bool counting = !full && experiment.startTs != 0;
    // The countdown is blank when the experiment is full, since no further output is due.
    UI::WeakWrites::Write(txtLeftTime,
                          counting ? TimeTools::MakeTimeText(0, 0, experiment.GetLeftSec(now)) : std::string());
    if (UI::UINoti* dot = notiFull.get()) dot->Toggle(full);
}

void UIPopExperimentLabView::OnBtnReceivePoint() {
    UserData::UserDataCore* data = User::data();
    if (data == nullptr) return;
    UserData::Experiment& experiment = data->labInfo()->experiment;
    const int64_t now = TimeMan::NowJs();
    // With no whole point to take, the click leaves the experiment untouched and the popup open.
    if (experiment.GetPoint(now) < 1) return;
    // The same time as in the check is passed, and the amount rewarded is what TakePoint returns,
    // not the figure last shown.
    const int taken = experiment.TakePoint(now);
    RewardBox box;
    box.Add(RewardInfo::New(REWARD_KEY, Tessary::BigNum(static_cast<double>(taken))));
    // The box goes into the user data before the reward page opens, so the reward does not depend
    // on that page being closed.
    box.ToUserData(Contents::Experiment);
    Tessary::UIStateManager::Send("OpenUIRewardPage", UIPopRewardPageParam::Create(box, nullptr));
    // Tells listeners that the points changed; this popup's own state answers it with a refresh
    // too.
    Tessary::UIStateManager::Send("OnRefreshExperimentPoint");
    OnCloseSelf();
}

void UIPopExperimentLabView::OnBtnPurchaseResearchPointPackage() {
    (void)PopupRequest::Open(EventName::UI::OpenUIPopPackage, UIPopPackageParam::Create(PACKAGE_KEY));
}
