#pragma once

#include <memory>
#include <string>

class TutorialMachine;

// The tutorial UI state's model: the running machine, or none.
class UITutorialModel {
public:
    // A new machine on the key's group, playing its first page.
    void OnStartTutorial(const std::string& tutorialKey);
    void OnCompleteTutorialPage();
    // Forgets the machine's pages and drops it.
    void OnCompleteTutorial();

    std::shared_ptr<TutorialMachine> tutoMachine;
};
