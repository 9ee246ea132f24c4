/*
 * Steps through the granted rewards. PlayReward draws the one at curIdx; the slot's appear
 * callback sets isComplete, which lets a tap advance the index and start Disappear, and the end of
 * that animation calls PlayReward again. Running past the last reward, skipping or Complete leads
 * to Finish, which closes the page and, for several rewards, first opens the result popup.
 */
#include "ui/progression/UIPopRewardPageView.h"

#include <fmt/format.h>

#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "flow/PopupRequest.h"
#include "ui/progression/UIPopOpenRewardResultParam.h"
#include "ui/progression/UIPopRewardPageSlot.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"

void UIPopRewardPageView::OnEnter(UIPopRewardPageModel* model) {
    UIPopupViewT::OnEnter(model);
    UIPopRewardPageParam* param = model != nullptr ? model->Param() : nullptr;
    rewards_ = param != nullptr ? param->GetRewards() : std::vector<RewardInfo>();
    newCards.clear();
    // The view keeps its own list, so taking cards off it as their stories play leaves the
    // parameter's box unchanged.
    if (param != nullptr) newCards.assign(param->rewardBox.newCards.begin(), param->rewardBox.newCards.end());
    curIdx = 0;
    isComplete = false;
    finished_ = false;
    if (UIPopRewardPageSlot* s = slot.get()) {
        const platform::WeakRef<UIPopRewardPageView> self(this);
        s->OnEnter(
            [self] {
                if (UIPopRewardPageView* view = self.get()) view->PlayReward();
            },
            [self] {
                if (UIPopRewardPageView* view = self.get()) view->isComplete = true;
            },
            [self](const std::string& key) {
                if (UIPopRewardPageView* view = self.get()) view->OnPlayManStory(key);
            });
    }
    ShowSkip(false);
    if (rewards_.empty()) {
        // Nothing to show: the caller's completion runs as the page closes.
        LogEx::W(Log::UI, "The reward page was opened without rewards; it closes at once");
        // Set before the wait, so that a tap or a skip in the meantime cannot finish the page a
        // second time.
        finished_ = true;
        (void)StartCoroutine(CloseNextFrame());
        return;
    }
    PlayReward();
}

void UIPopRewardPageView::OnExit() {
    if (UIPopRewardPageSlot* s = slot.get()) s->OnExit();
    UIPopupViewT::OnExit();
}

void UIPopRewardPageView::PlayReward() {
    // A reward the page cannot draw is passed over; the list may end there.
    while (curIdx < static_cast<int>(rewards_.size())) {
        // The index counts from zero and the label from one: index 0 of three rewards reads "1/3".
        if (UI::UIText* page = txtPage.get())
            page->SetText(fmt::format("{0}/{1}", curIdx + 1, rewards_.size()));
        UIPopRewardPageSlot* s = slot.get();
        const RewardInfo& reward = rewards_[static_cast<size_t>(curIdx)];
        // Stops when the slot has taken the reward, and also when there is no slot, which would
        // otherwise run the loop through to Finish.
        if (s == nullptr || s->OnRefresh(reward, Model->Param()->rewardBox)) return;
        ++curIdx;
        if (curIdx == 1) ShowSkip(true);
    }
    Finish();
}

void UIPopRewardPageView::OnPlayManStory(const std::string& key) {
    // Only the head is looked at, and only that very key leaves it ("Managers_10" is not "Managers_1").
    if (!newCards.empty() && newCards.front() == key) newCards.pop_front();
}

void UIPopRewardPageView::OnClickNextReward() {
    if (!isComplete || finished_) return;
    // Dropped at once, so a second tap during Disappear is ignored until the next reward has
    // appeared.
    isComplete = false;
    // With three rewards the taps move the index to 1, 2 and 3; the third reaches the size and
    // finishes the page without a Disappear.
    ++curIdx;
    if (curIdx >= static_cast<int>(rewards_.size())) {
        Finish();
        return;
    }
    if (UIPopRewardPageSlot* s = slot.get()) s->OnPlay(UIPopRewardPageSlot::State::Disappear);
    if (curIdx == 1) ShowSkip(true);
}

void UIPopRewardPageView::OnBtnSkip() {
    ShowSkip(false);
    Finish();
}

void UIPopRewardPageView::Complete() { Finish(); }

void UIPopRewardPageView::ShowSkip(bool on) {
    if (UI::ActiveToggler* toggler = toggleSkip.get()) toggler->SetToggle(on);
}

void UIPopRewardPageView::Finish() {
    // Skip, a tap and Complete can all lead here; the flag keeps the result popup from opening
    // twice.
    if (finished_) return;
    finished_ = true;
    UIPopRewardPageParam* param = Model != nullptr ? Model->Param() : nullptr;
    // A single reward gets no result popup, so its close callback stays with this page's
    // parameter.
    if (param != nullptr && rewards_.size() > 1) {
        // The completion moves to the result: it runs when the result closes, not when this page does.
        UIPopOpenRewardResultParam* result = UIPopOpenRewardResultParam::Create(
            param->rewardBox, rewards_, newCards, std::string(), std::string());
        result->onCloseCallback = param->onCloseCallback;
        param->onCloseCallback.Clear();
        (void)PopupRequest::Open("OpenUIRewardResult", result);
    }
    OnCloseSelf();
}

platform::Routine UIPopRewardPageView::CloseNextFrame() {
    co_yield nullptr;
    OnCloseSelf();
}
