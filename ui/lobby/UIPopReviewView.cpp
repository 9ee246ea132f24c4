/*
 * Plays the popup's opening in timed steps, then turns the player's answer into a store visit or a
 * refusal. The steps run in a coroutine that holds the view weakly, so a view that goes away
 * between two steps is skipped rather than touched. Showing, confirming and denying are each
 * logged with the world key of the parameter, or with an empty string when there is none.
 */
#include "ui/lobby/UIPopReviewView.h"

#include "Tessary/Routine/YieldCache.h"
#include "platform/render/Animator.h"
#include "services/LinkHelper.h"
#include "services/LogManager.h"
#include "userdata/User.h"
#include "userdata/UserConfig.h"
#include "userdata/UserDataCore.h"

const char* UIPopReviewView::TriggerName(State state) {
    switch (state) {
        case State::Open:
            return "Open";
        case State::AppearRating:
            return "AppearRating";
        case State::AppearClose:
            return "AppearClose";
    }
    // Reached only by a value outside the three names.
    return "";
}

void UIPopReviewView::OnEnter(UIPopReviewModel* model) {
    UIPopupViewT::OnEnter(model);
    OnRefresh();
    LogManager::Send_Review_Show(WorldKey());
    // Entered again while opening: the sequence starts over from its first step.
    if (co.IsRunning()) StopCoroutine(co);
    co = StartCoroutine(Opening(platform::WeakRef<UIPopReviewView>(this)));
}

// Static, with the view checked again after each wait: Open comes at once, AppearRating after
// about 1 second and AppearClose after about 2.
platform::Routine UIPopReviewView::Opening(platform::WeakRef<UIPopReviewView> self) {
    if (self) self->SetTrigger(State::Open);
    co_yield Tessary::YieldCache::WaitForSeconds(STEP_SEC);
    if (self) self->SetTrigger(State::AppearRating);
    co_yield Tessary::YieldCache::WaitForSeconds(STEP_SEC);
    if (self) self->SetTrigger(State::AppearClose);
}

void UIPopReviewView::SetTrigger(State state) {
    if (platform::Animator* animator = anim.get()) animator->SetTrigger(TriggerName(state));
}

void UIPopReviewView::OnBtnReview() {
    // Read first, so the log below has the key whatever the calls in between do to the parameter.
    const std::string worldKey = WorldKey();
    LinkHelper::GoStore();
    // The world start asks no more once the review was given.
    if (UserData::UserDataCore* core = User::data()) core->userConfig()->SetReview();
    LogManager::Send_Review_Confirm(worldKey);
    OnCloseSelf();
}

void UIPopReviewView::OnBtnClose() {
    LogManager::Send_Review_Deny(WorldKey());
    OnCloseSelf();
}

std::string UIPopReviewView::WorldKey() const {
    const UIPopReviewParam* param = Model != nullptr ? Model->Param() : nullptr;
    return param != nullptr ? param->worldKey : std::string();
}
