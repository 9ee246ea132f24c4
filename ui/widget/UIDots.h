#pragma once

#include <memory>

#include "Tessary/Routine/SafeCoroutine.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"

namespace UI {

class UIText;

// Loading dots: "", ".", "..", "..." in turn, each for `term` seconds of game time, while enabled.
class UIDots : public platform::Component {
public:
    UIDots();

    void Toggle(bool isOn);

    platform::WeakRef<UIText> txtDots;
    float term = 0.3f;
    std::unique_ptr<Tessary::SafeCoroutine> sc;
    bool autoStart = true;

protected:
    void OnEnable() override { Toggle(true); }
    void OnDisable() override { Toggle(false); }

private:
    platform::Routine DotsRoutine();
};

}  // namespace UI
