#pragma once

#include <string>

// One presentation module of a tutorial page (the dialog, the focus frame, the finger, the reward card). The
// focus module's button sends "OnClickFocusButton", the dialog "DialogComplete".
class ITutorialModule {
public:
    virtual ~ITutorialModule() = default;
    // Shows the module set up for the page's row.
    virtual void OnEnter(const std::string& tutoKey) = 0;
    virtual void Play() = 0;
    // Hides it.
    virtual void OnExit() = 0;
};
