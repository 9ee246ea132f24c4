#pragma once

#include "rules/ITutorialFlow.h"
#include "rules/ITutorialReads.h"

// The world states' and the rules' door to the tutorial: the game's TutorialManager, reached when asked.
class TutorialFlow : public ITutorialFlow, public ITutorialReads {
public:
    bool isPlaying() const override;
    bool HasTutorialInTown() const override;
    bool HasPlayableTutorialLabo() const override;
    void OnExitWorld() override;
    void PlayWorldEnterTutorial() override;
    void SkipAllPassedWorld(const std::string& worldKey) override;
    void TryShowEventOpenTutorial() override;
};
