/*
 * Passes raise and lower requests to the frames of a borrowed list, which must stay alive until
 * OnExit; the nesting count lives in each frame, not here.
 */
#include "ui/lobby/UITopBarHighlighter.h"

#include <utility>

void UITopBarHighlighter::OnEnter(const TopBars* topBars, std::function<void()> onRefresh) {
    _topBars = topBars;
    _onRefresh = std::move(onRefresh);
}

void UITopBarHighlighter::OnExit() {
    _topBars = nullptr;
    _onRefresh = nullptr;
}

void UITopBarHighlighter::Set(TopBarType target, bool isOn) {
    if (_topBars != nullptr) {
        for (const auto& [key, bar] : *_topBars) {
            // A lower needs the same target as its raise, or some frame's count stays unbalanced.
            if (UITopBar* b = bar.get(); b != nullptr && TopBarHas(target, key)) b->ToggleHighLight(isOn);
        }
    }
    if (_onRefresh) _onRefresh();
}
