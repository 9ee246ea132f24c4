#pragma once

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/SingletonMono.h"
#include "platform/engine/Routine.h"
#include "rules/ICondiConsumer.h"
#include "tables/UnlockDisplayState.h"
#include "tables/UnlockType.h"
#include "kinds/WorldType.h"

// The contents that open as the player progresses. Every condition is checked against the unlock rows; what opens
// is recorded in the player's state, gets its side effect and is announced ("UnlockContents", both buses), and
// the contents opened in this run show their new-contents popups when a world starts.
class UnlockManager : public SingletonMono<UnlockManager>, public ICondiConsumer {
public:
    void Init();
    void Fin();

    void OnCondiChanged(const CondiInfo& info) override { OnConditionChanged(info); }
    // Opens, in table order, every closed row whose condition is this one's and whose counter reached its
    // requirement. The state is read again at each row, so a dispatch nested in a side effect opens nothing twice.
    void OnConditionChanged(const CondiInfo& info);

    // Records the key as open; a key already open is left as it is (false).
    bool Unlock(const std::string& unlockKey);
    bool IsUnlock(const std::string& unlockKey) const;
    // None is always open. A type the table has no row for reads as locked; its miss is logged once.
    bool IsUnlock(UnlockType type);
    // The side effect of a newly opened content, then "UnlockContents" with the type on both buses.
    void UnlockProcess(UnlockType type);

    // Shows, one after another, the popups of this run's opened contents that belong to the display state; the
    // world start awaits it. Contents of the other state, or without a popup, stay for later.
    platform::Routine UnlockDisplayCo(UnlockDisplayState displayState);
    // Opens what the worlds below this one, and their quests, should have opened already: side effects, no popups.
    void UnlockAllPassed(const std::string& worldKey);
    // Opens every closed row, without popups (the cheat).
    void UnlockAll();

    int GetUnlockWorldLevel(UnlockType type);
    std::string GetUnlockGuideMessage(UnlockType type);
    // std::out_of_range naming "wType" for a value outside the four world types.
    static UnlockType GetPachinkoType(WorldType wType);

    // Opened by conditions in this run and not shown yet.
    std::vector<UnlockType> curUnlocks;
    // The popups the display routine goes through.
    std::vector<UnlockType> unlockDisplayTargets;
    bool isUnlockDisplayShowing = false;

protected:
    void OnAwake() override { Init(); }

private:
    static platform::Routine DisplayCo(platform::WeakRef<UnlockManager> self, UnlockDisplayState displayState);
    // Open and process one row; false when it was open already.
    bool Open(const std::string& key, UnlockType type);

    // Types reported missing from the table, so that their error is logged once.
    std::unordered_set<UnlockType> missingTypes;
};
