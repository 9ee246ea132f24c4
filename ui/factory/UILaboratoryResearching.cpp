/*
 * Shows a running research and brings it to its end. A refresh reads the laboratory's record, the
 * research row and the time left, fills the widgets, and starts or stops the coroutine that
 * animates the placed manager. A research ends either by collecting it once its time is up or by
 * paying gems after a confirmation; both ways meet in CompleteResearch, which raises the level,
 * clears the laboratory and then informs the rest of the game. Nothing about the research is
 * cached here: handlers look the laboratory up again by key, because its state may have changed
 * since the last refresh.
 */
#include "ui/factory/UILaboratoryResearching.h"

#include <algorithm>

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/Popup/UIBasePopupContextExtention.h"
#include "Tessary/State/GameStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "flow/CachedDataManager.h"
#include "flow/PopupRequest.h"
#include "flow/SoundManager.h"
#include "kinds/AssetKind.h"
#include "kinds/CondiInfo.h"
#include "kinds/Contents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/YieldInstruction.h"
#include "platform/skeleton/SkeletonManifest.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "rules/CondiManager.h"
#include "rules/Logic_Research.h"
#include "rules/StatResearch.h"
#include "services/LogManager.h"
#include "tables/Define.h"
#include "tables/Managers.h"
#include "tables/Research.h"
#include "tables/TableResearchData.h"
#include "tables/generated/TablesManagers.h"
#include "tables/generated/TablesSpine.h"
#include "ui/UIPopConfirmYesOrNoParam.h"
#include "ui/UISpineRenderer.h"
#include "ui/UISprite.h"
#include "ui/UITool.h"
#include "ui/factory/UIPopManagerSelectLabParam.h"
#include "ui/factory/UIPopResearchCompleteParam.h"
#include "ui/factory/UIPopResearchListParam.h"
#include "ui/text/UIText.h"
#include "ui/toggler/Toggler.h"
#include "ui/widget/UINoti.h"
#include "ui/widget/WeakWrites.h"
#include "userdata/Asset.h"
#include "userdata/Laboratory.h"
#include "userdata/LaboratoryInfo.h"
#include "userdata/ResearchInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

std::string Lv(int lv) { return Tessary::StringFormat::Format("Lv.{0}", lv); }

// Gives null while there is no user data. A non-null result therefore also proves that
// User::data() is set, which is why callers use that pointer unchecked after testing the
// laboratory.
std::shared_ptr<UserData::Laboratory> Lab(const std::string& key) {
    const UserData::UserDataCore* data = User::data();
    return data != nullptr ? data->labInfo()->Get(key) : nullptr;
}

}  // namespace

float UILaboratoryResearching::Progress(int leftSeconds, int durationSeconds) {
    // Keeps the division below from a zero or negative duration.
    if (durationSeconds <= 0) return 1.0f;
    // With 30 of 120 seconds left the fill is 1 - 0.25 = 0.75. More time left than the duration,
    // say 150 of 120, would give -0.25 and is clamped to 0.
    return std::clamp(1.0f - static_cast<float>(leftSeconds) / static_cast<float>(durationSeconds), 0.0f, 1.0f);
}

void UILaboratoryResearching::OnRefresh() {
    const auto lab = Lab(key);
    if (!lab || !lab->HasResearch()) return;
    const UserData::UserDataCore* data = User::data();
    const std::string research = lab->GetReserarch();
    const auto* row = Tables::Research::Get(research);
    if (row == nullptr) return;  // logged by the table
    // The level already reached; the running research leads to lv + 1, which is why the name and
    // the next effect use that number.
    const int lv = data->resInfo()->GetLv(research);
    UI::UISprite::Set(imgIcon.get(), Tables::Research::GetSprite(research));
    UI::WeakWrites::Write(txtName, Logic_Research::GetResearchNameAndLv(research, lv + 1));
    UI::WeakWrites::Write(txtCurLv, Lv(lv));
    // With a maxLv of 5, a research at level 4 shows the maximum label as its next level, while
    // one at level 3 shows "Lv.4".
    UI::WeakWrites::Write(txtNextLv, lv + 1 >= row->maxLv() ? StringEx::ToLang("Lo_UI_Max") : Lv(lv + 1));
    UI::WeakWrites::Write(txtCurState, Logic_Research::ConvertEffectValueToString(research, lv));
    UI::WeakWrites::Write(txtNextState, Logic_Research::ConvertEffectValueToString(research, lv + 1));

    // Time that has run out may come back negative; clamped to 0, it gives a full bar and the
    // price for no time left.
    const int left = std::max(0, data->labInfo()->GetLeftCoolTime(key));
    UI::WeakWrites::Write(txtLeftTime, UITool::TimeToTextAll(left));
    if (platform::Slider* bar = slider.get()) bar->value(Progress(left, Logic_Research::GetResearchDelay(key)));
    // Decides between two displays: the running one, or the notification dot that says the result
    // can be collected.
    const bool finished = data->labInfo()->IsCompleteResearching(key);
    UI::WeakWrites::Show(toggler, !finished);
    if (UI::UINoti* dot = noti.get()) dot->Toggle(finished);
    UI::WeakWrites::Write(txtImmedCost, std::to_string(Logic_Research::GetImmediatelyCost(left)));

    const bool manned = lab->HasManager();
    UI::WeakWrites::Show(manToggler, manned);
    // The empty-slot frame and the manager's figure are opposites, so exactly one of them is meant
    // to be visible.
    if (platform::GameObject* frame = imgManagerSlot.get()) frame->SetActive(!manned);
    UISpineRenderer* figure = manSpine.get();
    if (figure != nullptr) figure->gameObject()->SetActive(manned);
    if (!manned) {
        // Without a manager the loop has to end, or it would go on driving a hidden figure.
        StopAnimation();
    } else if (figure != nullptr && !spinCo.IsRunning()) {
        // Reached only when no loop is running, so repeated refreshes do not start the action
        // over. While the object is inactive no loop is started, and a later refresh can do it.
        const auto* manager = Tables::Managers::Get(lab->GetManager());
        if (manager != nullptr && gameObject()->activeInHierarchy())
            spinCo = StartCoroutine(AnimationLoopCo(manager->spineKey()));
    }
}

void UILaboratoryResearching::OnExit() { StopAnimation(); }

void UILaboratoryResearching::StopAnimation() {
    if (spinCo.IsRunning()) StopCoroutine(spinCo);
    // Resetting the handle keeps the field empty while no loop runs, also when the coroutine had
    // already ended by itself.
    spinCo = {};
}

platform::Routine UILaboratoryResearching::AnimationLoopCo(std::string spineKey) {
    UISpineRenderer* figure = manSpine.get();
    const Tessary::Table::TableSpineData* row = Tables::Spine::Get(spineKey);
    if (figure == nullptr || row == nullptr) co_return;  // a missing row is logged by the table
    std::string path = row->path();
    // Joins folder and file name with one slash: "a/b" becomes "a/b/" and "a/b/" stays as it is.
    // An empty path stays empty, so that the name does not gain a leading slash.
    if (!path.empty() && path.back() != '/') path.push_back('/');
    const platform::SkeletonData* skeleton =
        platform::SkeletonManifest::LoadSkeleton(path + row->skeletonAssetDataName());
    if (skeleton == nullptr) LogEx::E(Log::UI, "ResourceLoad Fail! " + row->skeletonAssetDataName());
    figure->SetSkeletonData(skeleton);
    const std::string action = row->action();
    const std::string idle = row->idle();
    // The loop is built around the action, so without one it ends here and the figure keeps its
    // skeleton with no animation started by this method.
    if (action.empty()) {
        LogEx::E(Log::UI, "no action animation for " + spineKey);
        co_return;
    }
    // Measured after the skeleton is set, because the action's length is looked up on the figure.
    // A term of 5 and an action of 2 seconds make a round of 7 seconds; the value is worked out
    // once and reused.
    const platform::WaitForSeconds pause(Tables::Define::GetNumber("MANAGERINFO_ACTION_TERM") +
                                         figure->GetAnimationDuration(action));
    for (;;) {
        // Fetched anew every round, since the figure can be destroyed during the pause; the loop
        // then ends by itself.
        UISpineRenderer* shown = manSpine.get();
        if (shown == nullptr) co_return;
        shown->PlayAnimation(action, false);
        // Queued behind the action, so the idle fills the rest of the pause until the next round.
        shown->AddAnimation(idle, true);
        co_yield pause;
    }
}

void UILaboratoryResearching::OnClickBtnCompleteResearch() {
    const UserData::UserDataCore* data = User::data();
    if (data == nullptr || !data->labInfo()->HasLaboratory(key)) return;
    // CompleteResearch does not look at the time itself, so this test is what keeps an unfinished
    // research from being collected for free.
    if (!data->labInfo()->IsCompleteResearching(key)) return;
    CompleteResearch(0);
}

void UILaboratoryResearching::OnClickBtnImmediatelyComplete() {
    auto* ask = UI::UIPopConfirmYesOrNoParam::Create(StringEx::ToLang("Lo_Laboratory_AskCompleteImmediately"));
    // The popup may be answered after this view has gone; the weak reference then turns the answer
    // into nothing.
    Tessary::UI::UIBasePopupContextExtention::SetConfirmCallback(ask, [self = platform::WeakRef<UILaboratoryResearching>(this)] {
        if (UILaboratoryResearching* view = self.get()) view->_OnBtnClickConfirmYes();
    });
    (void)PopupRequest::Open(EventName::UI::OpenUIPopConfirmYesOrNo, ask);
}

void UILaboratoryResearching::OnClickBtnSelectManager() {
    Tessary::UIStateManager::Send("OpenUIPopLabManagerSelect", UIPopManagerSelectLabParam::Create(key));
}

void UILaboratoryResearching::OnBtnReserch() {
    const UserData::UserDataCore* data = User::data();
    // A finished research has to be collected first, so the list stays closed and a toast says
    // why.
    if (data != nullptr && data->labInfo()->HasLaboratory(key) && data->labInfo()->IsCompleteResearching(key)) {
        UITool::Toast(StringEx::ToLang("Lo_Toast_ReserchComplete"));
        return;
    }
    Tessary::UIStateManager::Send("OpenUIPopResearchList", UIPopResearchListParam::Create(key));
}

void UILaboratoryResearching::_OnBtnClickConfirmYes() {
    const auto lab = Lab(key);
    if (!lab || !lab->HasResearch()) return;
    const UserData::UserDataCore* data = User::data();
    // A research that finished while the question stood is collected, not charged.
    if (data->labInfo()->IsCompleteResearching(key)) {
        CompleteResearch(0);
        return;
    }
    // Worked out from the time left at the moment of the answer, not from the text on the button:
    // a question opened with 600 seconds left and answered 60 seconds later is priced for 540.
    const int price = Logic_Research::GetImmediatelyCost(std::max(0, data->labInfo()->GetLeftCoolTime(key)));
    if (!data->asset()->HasEnough(AssetKind::Gem, price)) {
        UITool::Toast(StringEx::ToLang("Lo_Toast_GemLack"));
        return;
    }
    // Charged here because CompleteResearch takes no gems; it merely passes the amount on to the
    // log.
    User::SubAsset(AssetKind::Gem, price, Contents::Research);
    CompleteResearch(price);
}

// Callers must have made sure that the research is finished or paid for; the one thing tested here
// is that a research exists. A gemCost of 0 means it was collected after its time ran out.
void UILaboratoryResearching::CompleteResearch(int gemCost) {
    const auto lab = Lab(key);
    if (!lab || !lab->HasResearch()) return;
    // Kept as a separate string, because the key is still needed for the popup, log, conditions
    // and alarm after the laboratory has been cleared.
    const std::string research = lab->GetReserarch();
    // The level and the laboratory are changed before any message is sent, so that receivers
    // refreshing on them do not read the old state.
    User::data()->resInfo()->LvUp(research, 1);
    lab->Clear();

    Tessary::UIStateManager::Send("RefreshAsset");
    Tessary::UIStateManager::Send("OnRefreshLab");
    Tessary::UIStateManager::Send("OnCompleteResearch");
    Tessary::UIStateManager::Send(
        "OpenUIPopResearchAlarm",
        UIPopResearchCompleteParam::Create(research, StringEx::ToLang("Lo_Laboratory_ResearchCompletion")));
    StatResearch::In()->SetDirty();
    LogManager::SetDirtyProperty();
    LogManager::Send_ResearchComplete(research, gemCost);
    Tessary::GameStateManager::Send(EventName::UI::RefreshFacHud);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx("Sound_Sfx_Research_Find");
    if (CondiManager* conditions = CondiManager::In()) {
        conditions->BroadCast(CondiCategory::Research, research, CondiAction::Done, CondiCheckType::Add,
                              Tessary::BigNum(1));
    }
    if (CachedDataManager::HasInstance()) CachedDataManager::In()->SetDirty();
    // Sent with the research key, the same key SetAlarm passes when it sets the alarm.
    Tessary::GameStateManager::Send(EventName::UI::RemoveAlarm, research);
}

void UILaboratoryResearching::SetAlarm() const {
    const auto lab = Lab(key);
    if (!lab || !lab->HasResearch()) return;
    const std::string research = lab->GetReserarch();
    // An overdue research is passed on with 0 seconds left, never a negative time.
    const int left = std::max(0, User::data()->labInfo()->GetLeftCoolTime(key));
    Tessary::EventStateManager::Send("SetResearchAlarm", research, left, Logic_Research::GetResearchCompleteAction(research));
}
