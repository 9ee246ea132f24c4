#pragma once

#include <memory>

#include "platform/engine/WeakRef.h"
#include "rules/ITutorialModule.h"

class UITutorialModel;

// The tutorial's presentation: the lobby frame's focus, finger, dialog and reward modules. A module the frame
// does not have is left out.
class UITutorialView {
public:
    void OnEnter(UITutorialModel*) {}
    void OnStartTutorial() {}
    // Hides every module: focus, finger, dialog, reward.
    void OnExit();
    void OnCompleteTutorial() { OnExit(); }

    std::shared_ptr<ITutorialModule> focus;
    std::shared_ptr<ITutorialModule> finger;
    std::shared_ptr<ITutorialModule> dialog;
    std::shared_ptr<ITutorialModule> reward;

    // Ends with the view, so that the pages that show on it read it as gone.
    const platform::Lifetime& lifetime() const { return lifetime_; }

private:
    platform::Lifetime lifetime_;
};
