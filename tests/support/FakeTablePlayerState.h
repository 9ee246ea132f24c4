#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "tables/ITablePlayerState.h"
#include "tables/TablePlayerState.h"

namespace testsupport {

// The player's progress as a test sets it, installed for the table rules to read.
class FakeTablePlayerState : public ITablePlayerState {
public:
    // Installs a new one and hands it back for the test to set.
    static FakeTablePlayerState& Install() {
        auto state = std::make_unique<FakeTablePlayerState>();
        FakeTablePlayerState& ref = *state;
        TablePlayerState::Install(std::move(state));
        return ref;
    }

    bool IsUnlock(UnlockType type) const override { return unlocked.contains(type); }
    int GetJunkIndex(WorldType worldType) const override {
        const auto it = junkIndex.find(worldType);
        return it != junkIndex.end() ? it->second : 0;
    }
    int GetQuestClearCount(const std::string& worldKey) const override {
        const auto it = questClears.find(worldKey);
        return it != questClears.end() ? it->second : 0;
    }
    double GetEventProgress() const override { return eventProgress; }
    Tessary::BigNum GetEventPassExp() const override { return eventPassExp; }

    std::set<UnlockType> unlocked;
    std::map<WorldType, int> junkIndex;
    std::map<std::string, int> questClears;
    double eventProgress = 0.0;
    Tessary::BigNum eventPassExp;
};

}  // namespace testsupport
