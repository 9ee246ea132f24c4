/*
 * Turns a mask of counter bits into shown and hidden frames of a borrowed bar list, which must
 * stay alive from OnEnter until OnExit, while the mask history outlasts both calls.
 */
#include "ui/lobby/UITopBarChanger.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/engine/GameObject.h"

void UITopBarChanger::OnEnter(const TopBars* topBars, std::function<void()> onRefresh) {
    _topBars = topBars;
    _onRefresh = std::move(onRefresh);
}

void UITopBarChanger::OnExit() {
    _topBars = nullptr;
    _onRefresh = nullptr;
}

void UITopBarChanger::Set(TopBarType target) {
    if (_topBars != nullptr) {
        for (const auto& [key, bar] : *_topBars) {
            if (UITopBar* b = bar.get()) b->gameObject()->SetActive(TopBarHas(target, key));
        }
    }
    // The refresh runs before the history moves, so during it current() still gives the old mask.
    if (_onRefresh) _onRefresh();
    // After masks A then B, SetOrigin shows A and makes B the origin, so a second call swaps back
    // to B.
    _originTopBar = _curTopBar;
    _curTopBar = target;
}

TopBarType UITopBarChanger::BaseMask(WorldType worldType) {
    switch (worldType) {
        case WorldType::Main:
            return TopBarType::MainLobby;
        case WorldType::GoldMine:
            return TopBarType::GoldmineLobby;
        case WorldType::Galaxy:
            return TopBarType::SpaceLobby;
        case WorldType::DiamondMine:
            return TopBarType::DiamineLobby;
    }
    throw std::out_of_range("worldType: " + std::to_string(static_cast<int>(worldType)) + " has no top bar");
}

void UITopBarChanger::SetBaseMode(WorldType worldType) { Set(BaseMask(worldType)); }
