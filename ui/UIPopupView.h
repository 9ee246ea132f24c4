#pragma once

#include <string>

#include "platform/engine/Type.h"

namespace UI {

// What every game popup view answers whatever its model: its open and close sounds and its close actions.
// Close buttons find it among their parents; UIPopupViewT is the component that carries it.
class UIPopupView {
public:
    static constexpr const char* DEFAULT_OPEN_SOUND = "Sound_Sfx_Popup_Open";
    static constexpr const char* DEFAULT_CLOSE_SOUND = "Sound_Sfx_Popup_Close";

    virtual ~UIPopupView() = default;

    // Closes the top-most popup of the current screen (its deepest child first).
    virtual void OnClose();
    // Closes the popup of exactly that state class wherever it stands.
    virtual void OnClose(platform::Type type);

    // An empty key plays nothing.
    std::string openSoundKey = DEFAULT_OPEN_SOUND;
    std::string closeSoundKey = DEFAULT_CLOSE_SOUND;
};

}  // namespace UI
