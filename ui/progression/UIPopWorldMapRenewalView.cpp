/*
 * Runs the world map popup from its opening to the point where it can be closed. The opening clip
 * reports back through OnOpenComplete, Transition then starts the chapter handler's play, and the
 * handler's completion callback moves the animator on to AppearClose. Meanwhile the popup's state
 * passes in the events that place, walk and hide the man. The view keeps only the walk tween
 * itself, and OnExit ends it.
 */
#include "ui/progression/UIPopWorldMapRenewalView.h"

#include "Tessary/Text/StringEx.h"
#include "flow/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Animator.h"
#include "platform/tween/TweenRegistry.h"
#include "platform/ui/RectTransform.h"
#include "tables/TableChapterData.h"
#include "tables/generated/TablesChapter.h"
#include "ui/UISpineRenderer.h"
#include "ui/progression/UIWorldMapChapter.h"
#include "ui/progression/UIWorldMapChapterHandler.h"
#include "ui/progression/UIWorldMapManager.h"
#include "ui/text/UIText.h"

namespace {

// Does nothing without a sound manager, so callers need no check of their own.
void Snapshot(const char* name) {
    if (SoundManager* sound = SoundManager::Instance()) sound->SetSnapShot(name);
}

platform::RectTransform* RectOf(UIWorldMapManager* man) {
    return man != nullptr ? dynamic_cast<platform::RectTransform*>(man->transform()) : nullptr;
}

}  // namespace

const char* UIPopWorldMapRenewalView::TriggerName(State state) {
    switch (state) {
        case State::Open:
            return "Open";
        case State::Play:
            return "Play";
        case State::AppearClose:
            return "AppearClose";
    }
    return "";
}

// Without a model or parameter the type counts as Current, which IsShowable accepts.
UIPopWorldMapRenewalView::ShowType UIPopWorldMapRenewalView::showType() const {
    const UIPopWorldMapRenewalParam* param = Model != nullptr ? Model->Param() : nullptr;
    return param != nullptr ? param->showType : ShowType::Current;
}

// Compares numbers because an enum can hold a value that has no name: 2 passes as NextChapter, 3
// is refused.
bool UIPopWorldMapRenewalView::IsShowable() const {
    const auto value = static_cast<int>(showType());
    return value >= static_cast<int>(ShowType::Current) && value <= static_cast<int>(ShowType::NextChapter);
}

void UIPopWorldMapRenewalView::OnEnter(UIPopWorldMapRenewalModel* model) {
    UIPopupViewT::OnEnter(model);
    if (UIWorldMapManager* m = man.get()) {
        // The man is hidden at the start; his place is set only when an appear or walk event comes
        // in.
        m->gameObject()->SetActive(false);
        if (UISpineRenderer* render = m->render.get()) {
            render->OnEnter([](const std::string& event) {
                // The sound follows the skeleton's own step event, so it keeps time with the
                // animation at any walk duration. Other events are ignored.
                if (event != "sfx_footstep") return;
                if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfxInGroup("ManWalk");
            });
        }
    }
    const UIPopWorldMapRenewalParam* param = model != nullptr ? model->Param() : nullptr;
    if (UIWorldMapChapterHandler* handler = chapterHandler.get(); handler != nullptr && param != nullptr)
        handler->OnEnter(model->chapterKey(), param->worldKey);
    // The state closes a popup it cannot show before anything plays.
    if (IsShowable()) OnRefresh();
    // Taken even when the type cannot be shown, as OnExit sets the unpaused snapshot in every
    // case.
    Snapshot(SoundManager::SNAPSHOT_PAUSED);
}

void UIPopWorldMapRenewalView::OnExit() {
    Snapshot(SoundManager::SNAPSHOT_UNPAUSED);
    // The walk ends before the man and the handler exit, so the tween no longer moves him while
    // they shut down.
    if (walk_.IsActive()) walk_.Kill(false);
    if (UIWorldMapManager* m = man.get()) m->OnExit();
    if (UIWorldMapChapterHandler* handler = chapterHandler.get()) handler->OnExit();
    UIPopupViewT::OnExit();
}

void UIPopWorldMapRenewalView::OnRefresh() {
    if (UIWorldMapChapterHandler* handler = chapterHandler.get()) handler->OnRefresh(showType());
}

// Only a chapter change needs this step: the chapter being left gets its points set to Current
// before the play starts.
void UIPopWorldMapRenewalView::OnReadyToPlay() {
    if (showType() != ShowType::NextChapter) return;
    const UIWorldMapChapterHandler* handler = chapterHandler.get();
    if (UIWorldMapChapter* pre = handler != nullptr ? handler->preChapter.get() : nullptr)
        pre->SetPointState(UIWorldMapPoint::State::Current);
}

void UIPopWorldMapRenewalView::OnOpenComplete() { Transition(State::Play); }

// OnPlay runs before the trigger is set. For ShowType::Current it calls back into Transition, so
// the animator receives AppearClose first and Play right after, within one call.
void UIPopWorldMapRenewalView::Transition(State state) {
    if (state == State::Play) OnPlay(showType());
    if (platform::Animator* animator = anim.get()) animator->SetTrigger(TriggerName(state));
}

void UIPopWorldMapRenewalView::OnPlay(ShowType type) {
    // Nothing moves for the world as it stands, so the handler is not asked to play and the popup
    // goes straight on to its close.
    if (type == ShowType::Current) {
        Transition(State::AppearClose);
        return;
    }
    // The handler may call back after the view is gone; the weak reference turns that late call
    // into nothing.
    const platform::WeakRef<UIPopWorldMapRenewalView> self(this);
    if (UIWorldMapChapterHandler* handler = chapterHandler.get()) {
        handler->OnPlay(type, [self] {
            if (UIPopWorldMapRenewalView* view = self.get()) view->OnComplete();
        });
    }
}

void UIPopWorldMapRenewalView::CloseSoon() {
    (void)StartCoroutine(CloseSoonCo(platform::WeakRef<UIPopWorldMapRenewalView>(this)));
}

// The weak reference is taken by value, so the coroutine keeps its own copy across the yield. If
// the popup has gone by the next frame, nothing is closed.
platform::Routine UIPopWorldMapRenewalView::CloseSoonCo(platform::WeakRef<UIPopWorldMapRenewalView> self) {
    co_yield nullptr;
    if (UIPopWorldMapRenewalView* view = self.get()) view->OnCloseSelf();
}

void UIPopWorldMapRenewalView::OnComplete() { Transition(State::AppearClose); }

// Without a point to stand on, the man still plays his appearance, at the place he last had.
void UIPopWorldMapRenewalView::OnManAppear(platform::RectTransform* at) {
    UIWorldMapManager* m = man.get();
    platform::RectTransform* rect = RectOf(m);
    if (rect != nullptr && at != nullptr) rect->anchoredPosition(at->anchoredPosition());
    if (m != nullptr) m->OnPlay(UIWorldMapManager::State::Appear);
}

void UIPopWorldMapRenewalView::OnManWalkStart(platform::RectTransform* cur, platform::RectTransform* next,
                                              float duration) {
    UIWorldMapManager* m = man.get();
    platform::RectTransform* rect = RectOf(m);
    if (m == nullptr || rect == nullptr || cur == nullptr || next == nullptr) return;
    // He is set on the starting point first, because the tween reads its start value from his
    // position through the getter.
    rect->anchoredPosition(cur->anchoredPosition());
    const platform::WeakRef<platform::RectTransform> moved(rect);
    // A walk still under way is killed, or two tweens would write his position in turn.
    if (walk_.IsActive()) walk_.Kill(false);
    walk_ = platform::TweenRegistry::To<platform::Vector2>(
                [moved] { return moved ? moved->anchoredPosition() : platform::Vector2{}; },
                [moved](platform::Vector2 v) {
                    if (moved) moved->anchoredPosition(v);
                },
                next->anchoredPosition(), duration)
                .SetTarget(rect);
    // The flip below compares the two points, not his moving position: from x 100 to x 40 it
    // passes false, from 100 to 100 it passes true.
    m->OnPlay(UIWorldMapManager::State::Walk);
    // The skeleton faces left: walking right, or straight up or down, mirrors it.
    if (UISpineRenderer* render = m->render.get())
        render->FlipXOnce(cur->anchoredPosition().x <= next->anchoredPosition().x);
}

// Changes only the animation, to a looping idle; his position is left where the walk put it.
void UIPopWorldMapRenewalView::OnManWalkComplete() {
    UIWorldMapManager* m = man.get();
    if (UISpineRenderer* render = m != nullptr ? m->render.get() : nullptr)
        render->PlayAnimation(UIWorldMapManager::Anim_Idle, true);
}

void UIPopWorldMapRenewalView::OnManDisappear() {
    if (UIWorldMapManager* m = man.get()) m->OnPlay(UIWorldMapManager::State::Disappear);
}

// An empty key and a key without a table row both clear the label, so the name of an earlier
// chapter does not stay on screen.
void UIPopWorldMapRenewalView::OnRefreshChapterName(const std::string& chapterKey) {
    if (txtChapterName == nullptr) return;
    if (chapterKey.empty()) {
        txtChapterName->SetText(std::string());
        return;
    }
    const Tessary::Table::TableChapterData* row = Tables::Chapter::Get(chapterKey);
    txtChapterName->SetText(row != nullptr ? StringEx::ToLang(row->nameKey()) : std::string());
}
