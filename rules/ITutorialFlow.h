#pragma once

#include <string>

// The tutorial as the world states reach it. The rules layer's TutorialManager implements it.
class ITutorialFlow {
public:
    virtual ~ITutorialFlow() = default;
    virtual bool isPlaying() const = 0;
    // Forgets the pending world-enter tutorial; nothing plays any more.
    virtual void OnExitWorld() = 0;
    virtual void PlayWorldEnterTutorial() = 0;
    // Marks as played every first tutorial of the worlds below the given one.
    virtual void SkipAllPassedWorld(const std::string& worldKey) = 0;
    virtual void TryShowEventOpenTutorial() = 0;
};
