/*
 * Plays the loading sequence and mirrors it on screen. Each step of the sequence updates the bar
 * and percentage, and its end stops the running dots and sends the completion message to the game
 * state. Status texts arrive separately, through OnLoadingProgress. The dots run in a coroutine of
 * their own, independent of the sequence's steps.
 */
#include "ui/lobby/UITitleView.h"

#include <array>

#include <fmt/format.h>

#include "Tessary/Event/EventName.h"
#include "Tessary/Routine/YieldCache.h"
#include "Tessary/Seq/SeqProc.h"
#include "Tessary/State/GameStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "platform/engine/Application.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "ui/text/UIText.h"

void UITitleView::OnEnter(Tessary::SeqProc* proc) {
    playDotSC = std::make_unique<Tessary::SafeCoroutine>(this);
    _proc = platform::WeakRef<Tessary::SeqProc>(proc);
    // Both callbacks hold a plain pointer to this view, so it must outlive the playing sequence.
    // Without a sequence the bar stays at 0 and nothing here reports an end; SetState can still do
    // so.
    if (proc != nullptr) proc->Play([this](Tessary::SeqProc&) { OnUpdateProgress(); }, [this] { OnEndProgress(); });
    OnUpdateProgress();  // the bar reads 0 until the first step has run
    TogglePlayDots(true);
    if (UI::UIText* version = txtVersion.get())
        version->SetText(fmt::format("{0} : {1}", StringEx::ToLang("Lo_UI_Version"),
                                  platform::Application::version()));
}

void UITitleView::OnLoadingProgress(const std::string& loadingStatus) {
    if (UI::UIText* status = txtStatus.get()) status->SetText(loadingStatus);
}

void UITitleView::OnUpdateProgress() {
    const Tessary::SeqProc* proc = _proc.get();
    const float p = proc != nullptr ? proc->progress() : 0.0f;
    if (platform::Slider* bar = loadingBar.get()) bar->value(p);
    // The cast cuts off the fraction: 0.459 shows as 45% and 0.999 as 99%.
    if (UI::UIText* value = txtLoadingValue.get())
        value->SetText(fmt::format("{0}%", static_cast<int>(p * 100.0f)));
}

void UITitleView::OnEndProgress() {
    TogglePlayDots(false);
    Complete();
}

// Complete takes the same path as the sequence's own end, including the message to the game, so
// each such call sends it again.
void UITitleView::SetState(State state) {
    if (state == State::Complete) {
        OnEndProgress();
    } else {
        TogglePlayDots(true);
    }
}

void UITitleView::TogglePlayDots(bool isPlay) {
    // SetState can arrive before OnEnter has made the coroutine holder.
    if (!playDotSC) playDotSC = std::make_unique<Tessary::SafeCoroutine>(this);
    if (isPlay) {
        (void)playDotSC->Start(PlayDotText(txtStatusDots));
    } else {
        playDotSC->Stop();
    }
}

void UITitleView::Complete() { Tessary::GameStateManager::Send(EventName::Scene::OnTitleLoadComplete); }

// Static and given a weak reference, so the routine uses nothing of the view and skips the write
// once the label is gone. The loop has no end of its own; Stop ends it.
platform::Routine UITitleView::PlayDotText(platform::WeakRef<UI::UIText> text) {
    static constexpr std::array<const char*, 4> DOTS = {"", ".", "..", "..."};
    // The index runs 0, 1, 2, 3 and back to 0, so at 0.3 seconds a step one round takes 1.2
    // seconds.
    for (size_t i = 0;; i = (i + 1) % DOTS.size()) {
        if (UI::UIText* label = text.get()) label->SetText(DOTS[i]);
        const platform::WaitForSeconds& wait = Tessary::YieldCache::WaitForSeconds(DOT_INTERVAL_SEC);
        co_yield wait;
    }
}
