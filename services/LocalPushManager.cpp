#include "services/LocalPushManager.h"

#include "Tessary/Log/LogEx.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "flow/IPlayerStart.h"
#include "flow/TitleNeighbours.h"
#include "platform/sdk/NotificationService.h"

namespace PushNotifiaction {

namespace {

bool& Initialized() {
    static bool initialized = false;
    static const bool enrolled = (Tessary::SingletonRegistry::Enrol(&LocalPushManager::Reset), true);
    (void)enrolled;
    return initialized;
}

}  // namespace

void LocalPushManager::Initialize() {
    IPlayerStart* player = TitleNeighbours::playerStart();
    if (player == nullptr) {
        // Without the player's records there is no choice to honour: nothing is asked.
        LogEx::W(Log::App, "[LocalPush] the player's records are not there; no notification permission is asked");
        Initialized() = true;
        return;
    }
    if (!player->pushNoti()) {
        Initialized() = true;
        return;
    }
    (void)Initialized();
    platform::NotificationService::RequestPermission([](bool granted) {
        if (IPlayerStart* answeredFor = TitleNeighbours::playerStart()) answeredFor->pushNoti(granted);
        Initialized() = true;
    });
}

bool LocalPushManager::isInitialize() { return Initialized(); }
void LocalPushManager::Reset() { Initialized() = false; }

}  // namespace PushNotifiaction
