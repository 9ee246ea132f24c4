/*
 * Keeps two paging callbacks from OnEnter until OnExit and runs the matching one on a button
 * press; a press outside that span does nothing.
 */
#pragma once

#include <functional>

#include "platform/engine/Component.h"

namespace UI {

// The previous and next buttons that page between the factories of the world.
class UIFactoryPagination : public platform::Component {
public:
    UIFactoryPagination() : Component(false) {}

    void OnEnter(std::function<void()> onLeft, std::function<void()> onRight) {
        onClickLeft = std::move(onLeft);
        onClickRight = std::move(onRight);
    }
    void OnExit() {
        onClickLeft = nullptr;
        onClickRight = nullptr;
    }
    void OnBtnPrev() { Run(onClickLeft); }
    void OnBtnNext() { Run(onClickRight); }

    std::function<void()> onClickLeft;
    std::function<void()> onClickRight;

private:
    static void Run(const std::function<void()>& action) {
        if (!action) return;
        // Runs a copy because the callback may itself call OnExit or OnEnter, which would replace
        // the stored function while it is still executing.
        const std::function<void()> copy = action;
        copy();
    }
};

}  // namespace UI
