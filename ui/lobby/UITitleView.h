#pragma once

#include <memory>
#include <string>

#include "Tessary/Routine/SafeCoroutine.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"

namespace UI {
class UIText;
}

namespace Tessary {
class SeqProc;
}
namespace platform {
class Label;
class Slider;
}  // namespace platform

// The title screen while loading runs: the bar with its percentage, the status line with its running dots and
// the application's version. It plays the loading sequence it is handed and tells the game when it has ended.
class UITitleView : public platform::Component {
public:
    enum class State { Loading = 0, Complete = 1 };

    static constexpr float DOT_INTERVAL_SEC = 0.3f;

    UITitleView() : Component(false) {}

    void OnEnter(Tessary::SeqProc* proc);
    void OnLoadingProgress(const std::string& loadingStatus);
    void OnUpdateProgress();
    void OnEndProgress();
    void SetState(State state);
    void TogglePlayDots(bool isPlay);
    void Complete();
    static platform::Routine PlayDotText(platform::WeakRef<UI::UIText> text);

    platform::WeakRef<platform::Slider> loadingBar;
    platform::WeakRef<UI::UIText> txtLoadingValue;
    platform::WeakRef<UI::UIText> txtStatus;
    platform::WeakRef<UI::UIText> txtStatusDots;
    platform::WeakRef<UI::UIText> txtVersion;

private:
    platform::WeakRef<Tessary::SeqProc> _proc;
    std::unique_ptr<Tessary::SafeCoroutine> playDotSC;
};
