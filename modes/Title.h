#pragma once

#include <functional>
#include <string>

#include "modes/GameMode.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"

namespace Tessary {
class ISeqProc;
class SeqProc;
}  // namespace Tessary

namespace GM {

// The title scene's mode: it builds the loading sequence that takes a cold start to the point where the lobby
// can be entered. The title view plays it. Steps that wait are member routines; what a popup's close callback
// sets is a flag shared with that callback.
class Title : public GameMode {
public:
    static constexpr int STEP_COUNT = 14;
    // An outside service that has not become ready by then is given up on, with a warning; loading goes on.
    static constexpr float SERVICE_WAIT_LIMIT_SEC = 10.0f;
    static constexpr float SIGN_IN_POLL_SEC = 0.5f;
    // The status line when the connection check gave up after the no-connection notice.
    static constexpr const char* OFFLINE_STATUS = "Internet Check - Offline";

    // The sequencer on this object (added when missing), filled with the 14 steps; not started.
    Tessary::SeqProc* InitLoadProc();

    void BaseInitCo(Tessary::ISeqProc& seq);
    platform::Routine AppSettingCo(Tessary::ISeqProc& seq);
    void ResouceLoad(Tessary::ISeqProc& seq);
    platform::Routine InternetCheckCo(Tessary::ISeqProc& seq);
    void UserDataInit(Tessary::ISeqProc& seq);
    platform::Routine FirebaseInitCo(Tessary::ISeqProc& seq);
    platform::Routine ThirdPartyInitCo(Tessary::ISeqProc& seq);
    void GameInit(Tessary::ISeqProc& seq);
    void ConfigSetting(Tessary::ISeqProc& seq);
    platform::Routine TermsRequestCo(Tessary::ISeqProc& seq);
    platform::Routine PermissionRequestCo(Tessary::ISeqProc& seq);
    platform::Routine GameServiceLogInCo(Tessary::ISeqProc& seq);
    platform::Routine LocalPushAgreeCo(Tessary::ISeqProc& seq);
    platform::Routine LoadingCompleteCo(Tessary::ISeqProc& seq);

    // Keeps a saved language; with none saved, saves the device language when supported, else the default.
    static void _LangSetting();

    platform::WeakRef<Tessary::SeqProc> process;

private:
    static void SendProgress(const char* status);
    // Until ready() holds or the limit of real time has passed; then a warning names the service.
    static platform::Routine WaitForService(std::string serviceName, std::function<bool()> ready);
};

}  // namespace GM
