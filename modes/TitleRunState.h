#pragma once

#include "Tessary/State/BaseGameState.h"
#include "platform/engine/WeakRef.h"

namespace GM {
class Title;
}
class UITitleView;

// The title mode: binds the title's UI, hands the loading sequence to the title view, and changes to the lobby
// behind the transition once loading is complete.
class TitleRunState : public Tessary::BaseGameState {
public:
    void OnEnter() override;
    void OnEvent(Tessary::EventMessage* msg) override;

    platform::WeakRef<GM::Title> title;
    platform::WeakRef<UITitleView> titleView;
};
