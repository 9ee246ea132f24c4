#include "rules/UITutorialModel.h"

#include "rules/TutorialMachine.h"
#include "tables/TableTutorialData.h"
#include "tables/Tutorial.h"

void UITutorialModel::OnStartTutorial(const std::string& tutorialKey) {
    tutoMachine = std::make_shared<TutorialMachine>();
    const auto* row = Tables::Tutorial::Get(tutorialKey);
    tutoMachine->OnEnter(row ? row->tutorialGroup() : std::string());
}

void UITutorialModel::OnCompleteTutorialPage() {
    if (tutoMachine) tutoMachine->OnCompletePage();
}

void UITutorialModel::OnCompleteTutorial() {
    // Held here while it exits: the exit may be reached from inside the machine.
    const std::shared_ptr<TutorialMachine> machine = std::move(tutoMachine);
    if (machine) machine->OnExit();
}
