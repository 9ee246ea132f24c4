/*
 * Runs the mini-game's countdown and shows the nut count. OnEnter resets the clock and starts
 * TimerCo, which lowers tick frame by frame, empties the bar, waits out the end offset and calls
 * OnTimeOut. StopTimeCount is the short way there: it stops the coroutine and ends the run at
 * once. Both paths meet in OnTimeOut, which sends the TimeOut event and closes the popup, once per
 * entry thanks to timedOut_.
 */
#include "ui/lobby/UIPopMiniGamePlayView.h"

#include <string>

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"
#include "Tessary/Routine/YieldCache.h"
#include "Tessary/Text/StringFormat.h"
#include "platform/engine/Time.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Slider.h"
#include "tables/Define.h"
#include "tables/TableWorldData.h"
#include "tables/World.h"
#include "ui/text/UIText.h"

std::string UIPopMiniGamePlayView::TimeText(float seconds) {
    return Tessary::StringFormat::Format("{0:0.00}s", seconds);
}

void UIPopMiniGamePlayView::OnEnter(UIPopMiniGamePlayModel* model) {
    UIPopupViewT::OnEnter(model);
    timedOut_ = false;
    tick = term = Tables::Define::GetNumber("MINIGAME_PLAYTIME");
    if (txtTime != nullptr) txtTime->SetText(TimeText(tick));
    if (platform::Slider* bar = timerBar.get()) bar->value(1.0f);
    RefreshNutCount();
    // A timer left from an earlier entry would lower the same tick twice a frame.
    StopTimer();
    timerCo = StartCoroutine(TimerCo(platform::WeakRef<UIPopMiniGamePlayView>(this)));
}

void UIPopMiniGamePlayView::OnExit() {
    StopTimer();
    UIPopupViewT::OnExit();
}

void UIPopMiniGamePlayView::RefreshNutCount() {
    const UIPopMiniGamePlayParam* param = Model != nullptr ? Model->Param() : nullptr;
    if (txtNutCount == nullptr || param == nullptr) return;
    const Tessary::Table::TableWorldData* row = Tables::World::Get(param->worldKey);
    const int goal = row != nullptr ? row->rewardAmountMiniGame() : 0;
    txtNutCount->SetText(Tessary::StringFormat::Format("x {0} / {1}", param->curGetNut, goal),
                         UI::UIText::Option::PlayAniOnChanged);
}

// Steps once a frame on game time, so the run stands still while the game is stopped.
platform::Routine UIPopMiniGamePlayView::TimerCo(platform::WeakRef<UIPopMiniGamePlayView> self) {
    for (;;) {
        // Fetched again after each yield, as the view may be gone by the next frame.
        UIPopMiniGamePlayView* view = self.get();
        if (view == nullptr) co_return;
        view->tick -= platform::Time::deltaTime();
        if (view->tick < 0.0f) break;
        // With 12 of 30 seconds left the bar stands at 0.4; a term of zero is kept out of the
        // division.
        if (platform::Slider* bar = view->timerBar.get()) bar->value(view->term > 0.0f ? view->tick / view->term : 0.0f);
        if (view->txtTime != nullptr) view->txtTime->SetText(TimeText(view->tick));
        co_yield nullptr;
    }
    if (UIPopMiniGamePlayView* view = self.get()) {
        // The last step overshoots below zero, so clock and bar are set to exactly 0.
        view->tick = 0.0f;
        if (view->txtTime != nullptr) view->txtTime->SetText(TimeText(0.0f));
        if (platform::Slider* bar = view->timerBar.get()) bar->value(0.0f);
        if (platform::ParticleSystem* particles = view->gaugeParticle.get()) {
            particles->Stop();
            particles->Clear();
        }
    }
    co_yield Tessary::YieldCache::WaitForSeconds(Tables::Define::GetNumber("MINIGAME_PLAYTIME_END_OFFSET"));
    if (UIPopMiniGamePlayView* view = self.get()) view->OnTimeOut();
}

void UIPopMiniGamePlayView::StopTimer() {
    if (timerCo.IsRunning()) StopCoroutine(timerCo);
    timerCo = {};
}

void UIPopMiniGamePlayView::StopTimeCount() {
    StopTimer();
    OnTimeOut();
}

void UIPopMiniGamePlayView::OnTimeOut() {
    // The goal can be reached during the end offset; the run still ends once.
    if (timedOut_) return;
    // Set before the event goes out, so a listener that leads back here finds the run already
    // ended.
    timedOut_ = true;
    Tessary::EventStateManager::Send(EventName::MiniGame::TimeOut);
    OnCloseSelf();
}
