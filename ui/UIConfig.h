#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Label.h"

namespace UI {

// The developer configuration screen of the "Config" scene: the development switches of the game configuration
// and the video-recording switch as toggles, written back when the developer goes on to the title.
class UIConfig : public platform::Component {
public:
    bool toggleUserDataReset = false;
    bool toggleCheatButton = false;
    bool toggleSkipTutorial = false;
    bool toggleSkipMinigame = false;
    bool toggleSkipStory = false;
    bool toggleSkipWorldChange = false;
    bool toggleSkipNewProduct = false;
    bool toggleMovieMode = false;
    bool isSet = false;

    // Each toggle shows its setting.
    void Start() override;
    // On the first press only: every toggle written back, then "OnConfigComplete" on the game bus.
    void OnBtnGoTitle();

    // The toggles by their setting's name, in the screen's order, for its buttons.
    struct Toggle {
        const char* name;
        bool UIConfig::*value;
    };
    static const std::vector<Toggle>& Toggles();

    // The screen under a canvas of its own: a button per toggle that flips it and the go-to-title button.
    static UIConfig* Build();

    // The toggles' captions, in the order of Toggles(); each says its name and ON or OFF.
    std::vector<platform::WeakRef<platform::Label>> captions;
    void RefreshCaptions();
};

}  // namespace UI
