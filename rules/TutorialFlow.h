#pragma once

#include "rules/ITutorialFlow.h"

// The world states' door to the tutorial: the game's TutorialManager, reached when asked.
class TutorialFlow : public ITutorialFlow {
public:
    bool isPlaying() const override;
    void OnExitWorld() override;
    void PlayWorldEnterTutorial() override;
    void SkipAllPassedWorld(const std::string& worldKey) override;
    void TryShowEventOpenTutorial() override;
};
