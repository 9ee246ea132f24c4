#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/SingletonMono.h"
#include "rules/ICondiConsumer.h"
#include "tables/TutorialStartType.h"

namespace Tessary::Table {
class TableTutorialData;
}

// Decides when a tutorial starts: on a condition, a tab, the gold-rush screen, a world's start or a request by
// key. One tutorial runs at a time and each starts at most once per process; the tutorial UI state runs it and
// records it as played when its last page completes. The game configuration's SkipTutorial starts none.
class TutorialManager : public SingletonMono<TutorialManager>, public ICondiConsumer {
public:
    static constexpr const char* LABORATORY_TUTORIAL = "Tutorial_OpenLaboratory_1";
    static constexpr const char* MANAGER_UP_TUTORIAL = "Tutorial_ManagerUp_1";
    static constexpr const char* PET_TUTORIAL = "Tutorial_PetCollection_1";
    static constexpr const char* GOLD_RUSH_TUTORIAL = "Tutorial_OpenGoldRush_1";
    static constexpr const char* EVENT_OPEN_TUTORIAL = "Tutorial_EventOpen_1";

    // The first waiting OnCondition tutorial whose condition holds starts; a World/Enter one is kept for the
    // end of the world's start instead. At most one per condition.
    void OnCondiChanged(const CondiInfo& info) override;
    // Starts the tutorial unless it ran in this process or another is playing (a warning). Callers check the
    // played list themselves.
    void PlayTutorial(const std::string& tutorialKey);
    void PlayTutorialWithStartType(TutorialStartType startType);
    // Marks played every tutorial of the worlds below this one, and the laboratory's for a player who used it.
    void SkipAllPassedWorld(const std::string& worldKey);
    void CheckSkipLaboratoryTutorial();
    void SetLaboratoryTutorialPlayed();
    void OnTabManager();
    void OnPlayManagerLvUpTutorial();
    void OnPlayPetTutorial();
    void OnPlayEnterGoldRushTutorial();
    void PlayWorldEnterTutorial();
    bool IsPlayableEventOpenTutorial() const;
    void TryShowEventOpenTutorial();
    // A town tutorial not played yet whose condition holds; one started in this process still counts.
    bool HasTutorialInTown() const;
    bool HasPlayableTutorialLabo() const;
    // Forgets the world-enter tutorial and ends a running tutorial as interrupted.
    void OnExitWorld();
    // Lets a tutorial start again in this process (the event's tutorials when an event is cleared).
    void ForgetPlayedTutorial(const std::string& tutorialKey);

    bool IsRuntimePlayed(const std::string& tutorialKey) const;

    std::vector<std::string> runtimePlayedTutorials;
    bool isPlaying = false;
    std::string worldEnterTutorial;
    // Set by the tutorial UI state while it exists: ends its running tutorial without completing it.
    std::function<void()> interruptRunning;
    const void* interruptOwner = nullptr;

private:
    static bool SkipAll();
    static bool IsPlayed(const std::string& tutorialKey);
    // The row's condition measured against the counter of its own condition.
    static bool OwnConditionHolds(const Tessary::Table::TableTutorialData& row);
    bool IsWaiting(const std::string& tutorialKey) const;
};
