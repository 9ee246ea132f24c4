#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

class UICountText;

// The 3-2-1 countdown before the mini-game: "3", "2", "1", then the start word, then its completion.
class UIMiniGameCounter : public platform::Component {
public:
    static constexpr int MAX_COUNT = 3;

    platform::WeakRef<UICountText> txtCount;
    int countIdx = 0;

    void Play(std::function<void()> onComplete);
    // One step on, at the end of each number's appearing animation.
    void Next();
    void HideText();

    static std::string GetCounterText(int idx);

private:
    std::function<void()> _onComplete;
};
