#pragma once

#include "Tessary/State/BaseUIState.h"
#include "platform/engine/WeakRef.h"

class UITitleView;

// The title's screen while loading runs: it opens the title's popups (stacked) and hands the status texts to
// the title view.
class UITitleRunState : public Tessary::BaseUIState {
public:
    void OnEnter() override;
    void OnExit() override;
    void OnEvent(Tessary::EventMessage* msg) override;

    platform::WeakRef<UITitleView> titleView;
};
