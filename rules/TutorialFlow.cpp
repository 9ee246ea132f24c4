/*
 * Passes each call on to the TutorialManager found at that moment; without one, the questions
 * answer false and the requests do nothing.
 */
#include "rules/TutorialFlow.h"

#include "rules/TutorialManager.h"

// The manager is looked up on each call and not kept in a member, so callers may hold this object
// before the manager exists or after it has gone.
bool TutorialFlow::isPlaying() const {
    const TutorialManager* tutorial = TutorialManager::In();
    return tutorial && tutorial->isPlaying;
}

bool TutorialFlow::HasTutorialInTown() const {
    const TutorialManager* tutorial = TutorialManager::In();
    return tutorial && tutorial->HasTutorialInTown();
}

bool TutorialFlow::HasPlayableTutorialLabo() const {
    const TutorialManager* tutorial = TutorialManager::In();
    return tutorial && tutorial->HasPlayableTutorialLabo();
}

void TutorialFlow::OnExitWorld() {
    if (TutorialManager* tutorial = TutorialManager::In()) tutorial->OnExitWorld();
}

void TutorialFlow::PlayWorldEnterTutorial() {
    if (TutorialManager* tutorial = TutorialManager::In()) tutorial->PlayWorldEnterTutorial();
}

void TutorialFlow::SkipAllPassedWorld(const std::string& worldKey) {
    if (TutorialManager* tutorial = TutorialManager::In()) tutorial->SkipAllPassedWorld(worldKey);
}

void TutorialFlow::TryShowEventOpenTutorial() {
    if (TutorialManager* tutorial = TutorialManager::In()) tutorial->TryShowEventOpenTutorial();
}
