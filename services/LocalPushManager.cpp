/*
 * Builds the list of reminder kinds at Initialize and schedules the pushable ones when the game
 * loses focus, with times taken from the registered ILocalPushReads. Regaining focus, resuming and
 * quitting cancel them, so the next focus loss starts from an empty schedule with fresh times. The
 * player's pushNoti choice decides both whether permission is asked and whether anything is
 * scheduled.
 */
#include "services/LocalPushManager.h"

#include <fmt/format.h>

#include "Tessary/Event/EventName.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/TessaryContext.h"
#include "flow/IPlayerStart.h"
#include "flow/TitleNeighbours.h"
#include "platform/sdk/NotificationService.h"
#include "services/ILocalPushReads.h"
#include "services/LocalPushData_EventOpen.h"
#include "services/LocalPushData_EventReward.h"
#include "services/LocalPushData_ExperimentPointFull.h"
#include "services/LocalPushData_GoldRushCardFull.h"
#include "services/LocalPushData_Offline.h"
#include "services/LocalPushData_OfflineRewardEvent.h"
#include "services/LocalPushData_OfflineRewardMain.h"
#include "services/LocalPushData_ResearchComplete.h"

namespace PushNotifiaction {

namespace {

// Holds the registered reads, null until the program sets them. The first access enrols Reset with
// the singleton registry, once.
std::shared_ptr<ILocalPushReads>& Reads() {
    static std::shared_ptr<ILocalPushReads> reads;
    static const bool enrolled = (Tessary::SingletonRegistry::Enrol(&LocalPushManager::Reset), true);
    (void)enrolled;
    return reads;
}

std::string Text(const char* key) { return Tessary::TessaryContext::Localize(Tessary::TessaryUser::User, key); }

// Without the player's records the answer is no.
bool WantsNotifications() {
    const IPlayerStart* player = TitleNeighbours::playerStart();
    return player != nullptr && player->pushNoti();
}

}  // namespace

void LocalPushManager::Initialize() {
    IPlayerStart* player = TitleNeighbours::playerStart();
    if (player == nullptr) {
        // Without the player's records there is no choice to honour: nothing is asked.
        LogEx::W(Log::App, "[LocalPush] the player's records are not there; no notification permission is asked");
        isInitialize_ = true;
    } else if (!player->pushNoti()) {
        isInitialize_ = true;
    } else {
        // The answer may come after this manager has gone, hence the weak reference. The player is
        // looked up again for the same reason, and the choice is stored even when the manager no
        // longer exists. A refusal also completes the initialisation, but turns pushNoti off.
        RequestPermission([self = platform::WeakRef<LocalPushManager>(this)](bool granted) {
            if (IPlayerStart* answeredFor = TitleNeighbours::playerStart()) answeredFor->pushNoti(granted);
            if (LocalPushManager* manager = self.get()) manager->isInitialize_ = true;
        });
    }
    // Does not wait for the permission answer, so the list can be full while isInitialize() is
    // still false.
    BuildKinds();
}

// Bodies are localised here and keep that language until the next build; the research kinds are
// the exception, as their Refresh writes the text anew.
void LocalPushManager::BuildKinds() {
    // Makes a second Initialize replace the kinds instead of doubling them.
    pushDatas_.clear();
    auto add = [this](std::unique_ptr<LocalPushData> kind) { pushDatas_.push_back(std::move(kind)); };
    add(std::make_unique<LocalPushData_OfflineRewardMain>("FULL_OFFLINE_REWARD_MAIN",
                                                          Text("Lo_PushNotification_RewardFullMain")));
    add(std::make_unique<LocalPushData_OfflineRewardEvent>("FULL_OFFLINE_REWARD_EVENT",
                                                           Text("Lo_PushNotification_RewardFullEvent")));
    add(std::make_unique<LocalPushData_ExperimentPointFull>("FULL_EXPERIMENT_POINT",
                                                            Text("Lo_PushNotification_Experiment")));
    add(std::make_unique<LocalPushData_GoldRushCardFull>("FULL_GOLDRUSH_CARD", Text("Lo_PushNotification_RushCard")));
    // The day goes into the identifier, the text key and the due time: 3 gives "OFFLINE_TIME_D3"
    // and "Lo_PushNotification_D3". A new day therefore needs its own text row.
    for (const int day : {3, 7, 10, 14})
        add(std::make_unique<LocalPushData_Offline>(fmt::format("OFFLINE_TIME_D{}", day),
                                                    Text(fmt::format("Lo_PushNotification_D{}", day).c_str()), day));
    // Lab 1 gets the identifier "FULL_RESEARCH_COMPLETE_LAB_01" and the laboratory key
    // "Laboratory_1". The body starts empty and is filled by Refresh.
    for (const int lab : {1, 2, 3})
        add(std::make_unique<LocalPushData_ResearchComplete>(fmt::format("FULL_RESEARCH_COMPLETE_LAB_0{}", lab), "",
                                                             fmt::format("Laboratory_{}", lab)));
    const std::string eventOpen = Text("Lo_PushNotification_EventOpen");
    // One text serves all ten openings; the number keeps their identifiers apart, from
    // "EVENT_OPEN_TIME_1" to "EVENT_OPEN_TIME_10".
    for (int n = 1; n <= 10; ++n)
        add(std::make_unique<LocalPushData_EventOpen>(fmt::format("{0}{1}", "EVENT_OPEN_TIME_", n), eventOpen, n));
    add(std::make_unique<LocalPushData_EventReward>("EVENT_REWARD", Text("Lo_PushNotification_EventDone")));
}

void LocalPushManager::RequestPermission(std::function<void(bool)> onComplete) {
    // The wrapper lets callers pass an empty function, which would throw if it were called.
    platform::NotificationService::RequestPermission([onComplete = std::move(onComplete)](bool granted) {
        if (onComplete) onComplete(granted);
    });
}

void LocalPushManager::GetNativePermissionState(std::function<void(bool)> onComplete) {
    // The desktop needs no permission: the state is authorised.
    if (onComplete) onComplete(true);
}

void LocalPushManager::RequestPermissionNative() { everRequestNativePermission_ = true; }

void LocalPushManager::Regists() {
    if (!WantsNotifications()) return;
    const ILocalPushReads* figures = reads();
    if (figures == nullptr) {
        LogEx::W(Log::App, "[LocalPush] nothing answers the reminders' figures; none is scheduled");
        return;
    }
    // Refresh comes first because a kind may judge itself by its body: a research kind asked
    // before it would still see the empty or outdated text.
    for (const std::unique_ptr<LocalPushData>& kind : pushDatas_) {
        kind->Refresh(*figures);
        if (kind->IsPushable(*figures)) Regist(kind->key, kind->body, kind->GetRemainTime(*figures));
    }
}

// The title is localised at scheduling time, so it follows the current language; interval is in
// seconds from now.
void LocalPushManager::Regist(const std::string& uid, const std::string& body, int64_t interval) {
    platform::NotificationService::Schedule(uid, Text(TITLE_KEY), body, interval);
}

// Losing focus schedules and gaining it cancels. The permission is read again only after a trip
// recorded by RequestPermissionNative.
void LocalPushManager::OnApplicationFocus(bool focused) {
    if (!focused) {
        Regists();
        return;
    }
    platform::NotificationService::CancelAll();
    if (!everRequestNativePermission_) return;
    // Cleared before the state is read, so one trip leads to one reading, whatever the answer.
    everRequestNativePermission_ = false;
    GetNativePermissionState([](bool granted) {
        // A refusal leaves the player's choice as it was and sends no event.
        if (!granted) return;
        if (IPlayerStart* player = TitleNeighbours::playerStart()) player->pushNoti(true);
        Tessary::UIStateManager::Send(EventName::UI::OnUpdateLocalPushPermissionState);
    });
}

// Pausing schedules nothing here; that is left to the loss of focus.
void LocalPushManager::OnApplicationPause(bool paused) {
    if (!paused) platform::NotificationService::CancelAll();
}

void LocalPushManager::OnApplicationQuit() {
    // A reminder belongs to this run of the game: none is left behind.
    platform::NotificationService::CancelAll();
    // The base class's own quit handling runs last, after the reminders have been cancelled.
    MonoSingletonWithCreateDontDestory::OnApplicationQuit();
}

void LocalPushManager::reads(std::shared_ptr<ILocalPushReads> value) { Reads() = std::move(value); }
// The pointer is borrowed: it holds until other reads are registered or Reset runs, so it should
// be fetched anew for each use.
const ILocalPushReads* LocalPushManager::reads() { return Reads().get(); }
void LocalPushManager::Reset() { Reads().reset(); }

}  // namespace PushNotifiaction
