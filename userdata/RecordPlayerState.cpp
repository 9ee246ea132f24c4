/*
 * Looks up the open player state on every call and updates the record concerned. Nothing is
 * cached, so each call acts on whichever state is open at that moment. The log-in stamp, play day,
 * play minute and online stamp are only set on the records here; a separate Save call hands the
 * state over for writing.
 */
#include "userdata/RecordPlayerState.h"

#include "Tessary/Log/LogEx.h"
#include "userdata/PlayInfo.h"
#include "userdata/User.h"
#include "userdata/UserConfig.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"

namespace {

// The text passed in serves only the log line. Callers must still check the result for null.
UserData::UserDataCore* Core(const char* what) {
    UserData::UserDataCore* core = User::data();
    if (core == nullptr) LogEx::E(Log::UD, "RecordPlayerState: no player state is open for {0}", what);
    return core;
}

// Null has two causes: no open state, which Core logs, or a state without a play record, which
// passes silently.
std::shared_ptr<UserData::PlayInfo> Play(const char* what) {
    UserData::UserDataCore* core = Core(what);
    return core != nullptr ? core->playInfo() : nullptr;
}

}  // namespace

int64_t RecordPlayerState::lastLogInTs() const {
    // A result of 0 may be the stored stamp or mean that there is no play record.
    const auto play = Play("lastLogInTs");
    return play ? play->lastLogInTs : 0;
}

void RecordPlayerState::lastLogInTs(int64_t ts) {
    if (const auto play = Play("lastLogInTs")) play->lastLogInTs = ts;
}

void RecordPlayerState::AddPlayDay() {
    if (const auto play = Play("AddPlayDay")) ++play->playDays;
}

void RecordPlayerState::AddPlayTimeMinute() {
    if (const auto play = Play("AddPlayTimeMinute")) ++play->playTime;
}

void RecordPlayerState::SaveOnline(int64_t ts) {
    UserData::UserDataCore* core = Core("SaveOnline");
    if (const auto config = core != nullptr ? core->userConfig() : nullptr) config->onlineTs = ts;
}

void RecordPlayerState::Save() {
    // The program may be closed before the title read the save file: nothing to write then.
    if (User::data() == nullptr) {
        // Save tests User::data() itself, as going through Core would log this expected case as an
        // error.
        LogEx::W(Log::UD, "RecordPlayerState: no player state is open to save");
        return;
    }
    (void)User::Save();
}

void RecordPlayerState::RestoreProductToScrap() {
    // Core is called only for its check and its log line; the pointer is not used further.
    if (Core("RestoreProductToScrap") != nullptr) User::RestoreProductToScrap();
}

void RecordPlayerState::SaveTimeOff(const std::string& worldKey) {
    UserData::UserDataCore* core = Core("SaveTimeOff");
    if (const auto world = core != nullptr ? core->world() : nullptr) world->SaveTimeOff(worldKey);
}
