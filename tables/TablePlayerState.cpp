/*
 * Keeps one installed player state and passes the table rules' questions on to it. Each question
 * that needs the state goes through Require, which logs the question's name if none is installed;
 * the caller then returns its fixed fallback. Install therefore has to come before the first such
 * question. Current gives the same pointer without logging.
 */
#include "tables/TablePlayerState.h"

#include "Tessary/Log/LogEx.h"
#include "Tessary/Singleton/SingletonRegistry.h"

namespace {

// A function-local static is built on first use, so the slot is ready however early Install is
// called.
std::unique_ptr<ITablePlayerState>& Slot() {
    static std::unique_ptr<ITablePlayerState> state;
    return state;
}

void Reset() { Slot().reset(); }

}  // namespace

void TablePlayerState::Install(std::unique_ptr<ITablePlayerState> state) {
    Tessary::SingletonRegistry::Enrol(&Reset);
    // The previous state is destroyed here, so a pointer obtained from Current must not be kept
    // across an Install or a reset.
    Slot() = std::move(state);
}

const ITablePlayerState* TablePlayerState::Current() { return Slot().get(); }

const ITablePlayerState* TablePlayerState::Require(const char* question) {
    const ITablePlayerState* state = Current();
    if (state == nullptr) LogEx::E(Log::Table, "No player state installed to answer {0}", question);
    return state;
}

bool TablePlayerState::IsUnlock(UnlockType type) {
    // None stands for no condition: it is open even without an installed state, and nothing is
    // logged.
    if (type == UnlockType::None) return true;
    const ITablePlayerState* state = Require("IsUnlock");
    return state != nullptr && state->IsUnlock(type);
}

int TablePlayerState::GetJunkIndex(WorldType worldType) {
    const ITablePlayerState* state = Require("GetJunkIndex");
    return state != nullptr ? state->GetJunkIndex(worldType) : 0;
}

int TablePlayerState::GetQuestClearCount(const std::string& worldKey) {
    const ITablePlayerState* state = Require("GetQuestClearCount");
    return state != nullptr ? state->GetQuestClearCount(worldKey) : 0;
}

double TablePlayerState::GetEventProgress() {
    const ITablePlayerState* state = Require("GetEventProgress");
    return state != nullptr ? state->GetEventProgress() : 0.0;
}

Tessary::BigNum TablePlayerState::GetEventPassExp() {
    const ITablePlayerState* state = Require("GetEventPassExp");
    return state != nullptr ? state->GetEventPassExp() : Tessary::BigNum();
}
