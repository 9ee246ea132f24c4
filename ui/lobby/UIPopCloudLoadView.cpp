/*
 * Compares the cloud copy with the device's data and loads the copy when the player confirms.
 * OnEnter reads the copy, draws both sides and starts a once-a-second loop that redraws the
 * cool-down until OnExit. OnBtnLoad only asks; the warning popup's confirm leads to OnLoadData,
 * which fetches the copy afresh, stamps the load time and passes the text to the lobby change,
 * where User takes it over.
 */
#include "ui/lobby/UIPopCloudLoadView.h"

#include <algorithm>
#include <string>

#include "Tessary/Event/EventName.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/Routine/YieldCache.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "core/time/TimeMan.h"
#include "flow/SceneChanges.h"
#include "flow/UILoadingEx.h"
#include "services/CloudCopy.h"
#include "services/GlobalData.h"
#include "ui/lobby/UICloudData.h"
#include "ui/lobby/UIPopWarningParam.h"
#include "tables/Define.h"
#include "ui/UITool.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

UIPopCloudLoadView::UIPopCloudLoadView() = default;
UIPopCloudLoadView::~UIPopCloudLoadView() = default;

void UIPopCloudLoadView::OnEnter(UIPopCloudLoadModel* model) {
    UIPopupViewT::OnEnter(model);
    // Read before OnRefresh, which draws cloudData; null means there is no usable copy, and
    // OnBtnLoad tests for that.
    cloudData = CloudCopy::Read(CloudCopy::Fetch());
    OnRefresh();
    RefreshCoolTime();
    // Entering again first stops the old loop, so that two never run side by side.
    if (refreshCo.IsRunning()) StopCoroutine(refreshCo);
    refreshCo = StartCoroutine(RefreshEverySecond(platform::WeakRef<UIPopCloudLoadView>(this)));
}

void UIPopCloudLoadView::OnExit() {
    if (refreshCo.IsRunning()) StopCoroutine(refreshCo);
    UIPopupViewT::OnExit();
}

void UIPopCloudLoadView::OnRefresh() {
    if (UICloudData* saved = savedData.get()) saved->OnRefresh(cloudData.get());
    if (UICloudData* cur = curData.get()) cur->OnRefresh(User::data());
}

platform::Routine UIPopCloudLoadView::RefreshEverySecond(platform::WeakRef<UIPopCloudLoadView> self) {
    while (self) {
        co_yield Tessary::YieldCache::WaitForSeconds(REFRESH_SEC);
        if (self) self->RefreshCoolTime();
    }
}

platform::TimeSpan UIPopCloudLoadView::GetCloudLoadCoolTime() const {
    // A negative table value counts as zero, since std::clamp needs an upper bound not below its
    // lower one.
    const double coolSec = std::max(0.0, static_cast<double>(Tables::Define::GetNumber(COOLTIME_KEY)));
    const platform::TimeSpan cool = platform::TimeSpan::FromSecondsDouble(coolSec);
    const platform::TimeSpan left = cool - (TimeMan::Now() - GlobalData::CloudLoadTime());
    // With a 600-second cool-down, a load 100 seconds ago leaves 500, one 700 seconds ago gives
    // -100 and so 0, and one stamped 50 seconds ahead gives 650 and so 600.
    return std::clamp(left, platform::TimeSpan::Zero(), cool);
}

// True when no wait is left, not while one is running.
bool UIPopCloudLoadView::IsCloudCoolTimeOn() const { return GetCloudLoadCoolTime() <= platform::TimeSpan::Zero(); }

void UIPopCloudLoadView::RefreshCoolTime() {
    const platform::TimeSpan left = GetCloudLoadCoolTime();
    UI::ActiveToggler* toggler = leftTimeToggler.get();
    if (left <= platform::TimeSpan::Zero()) {
        if (toggler != nullptr) toggler->SetToggle(true);
        return;
    }
    if (toggler != nullptr) toggler->SetToggle(false);
    const auto wholeSec = static_cast<int64_t>(left.Ticks() / platform::TimeSpan::TicksPerSecond);
    if (UI::UIText* text = txtLoadLeftTime.get()) text->text(UITool::LeftTimeToTextTwoUnit(wholeSec));
}

void UIPopCloudLoadView::OnBtnLoad() {
    if (cloudData == nullptr) {
        UITool::Toast(StringEx::ToLang("Lo_Cloud_NoSaveData"));
        return;
    }
    UIPopWarningParam* param = UIPopWarningParam::Create(StringEx::ToLang("Lo_Cloud_AskLoad"));
    // The callback holds a weak handle, so a confirm that comes after this view has gone does
    // nothing.
    param->onConfirmCallback = Tessary::UI::PopupCallback([self = platform::WeakRef<UIPopCloudLoadView>(this)] {
        if (UIPopCloudLoadView* view = self.get()) view->OnLoadData();
    });
    Tessary::UIStateManager::Send(EventName::UI::OpenUIPopWarning, param);
}

void UIPopCloudLoadView::OnLoadData() {
    UILoadingEx::Show(LOAD_OVERLAY_SEC, nullptr);
    // The copy may have changed since the popup opened: the one to import is read and checked again, and only a
    // sound one replaces the device's state.
    const std::optional<std::string> text = CloudCopy::Fetch();
    const bool valid = CloudCopy::Read(text) != nullptr;
    UILoadingEx::Hide();
    if (!valid) {
        LogEx::W(Log::UD, "the cloud copy to load is missing or damaged; the device's state stays");
        UITool::Toast(StringEx::ToLang("Lo_Cloud_NoSaveData"));
        return;
    }
    GlobalData::StampCloudLoadTime();
    UITool::Toast(StringEx::ToLang("Lo_Cloud_LoadSuccess"));
    // The text is copied into the callback, which then needs nothing from this view; Save runs
    // only if FromJson accepts the text.
    SceneChanges::ToLobby([json = *text] {
        if (User::FromJson(json)) (void)User::Save();
    });
}
