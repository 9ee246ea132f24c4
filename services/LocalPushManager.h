#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Tessary/Singleton/MonoSingletonWithCreateDontDestory.h"
#include "services/LocalPushData.h"

namespace PushNotifiaction {

class ILocalPushReads;

// The game's reminders: asks for notification permission at the title when the player wants notifications,
// leaves one notification per due kind with the device when the game loses focus, and takes them all back when
// it returns, wakes or quits.
class LocalPushManager : public Tessary::MonoSingletonWithCreateDontDestory<LocalPushManager> {
public:
    static constexpr const char* TITLE_KEY = "Lo_GameName";

    // With notifications on, asks the platform and keeps its answer in the player's choice; with them off, is
    // ready at once. Builds the kinds either way.
    void Initialize();
    bool isInitialize() const { return isInitialize_; }

    void RequestPermission(std::function<void(bool)> onComplete);
    void GetNativePermissionState(std::function<void(bool)> onComplete);
    // The desktop has no settings page for the game's notifications: only the trip is remembered, so the next
    // focus gain reads the permission again.
    void RequestPermissionNative();
    bool everRequestNativePermission() const { return everRequestNativePermission_; }

    // Schedules every due kind, when the player wants notifications.
    void Regists();
    void Regist(const std::string& uid, const std::string& body, int64_t interval);

    const std::vector<std::unique_ptr<LocalPushData>>& pushDatas() const { return pushDatas_; }

    // What the kinds read of the records and the rules; registered by the program.
    static void reads(std::shared_ptr<ILocalPushReads> value);
    static const ILocalPushReads* reads();
    static void Reset();

protected:
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void BuildKinds();

    std::vector<std::unique_ptr<LocalPushData>> pushDatas_;
    bool isInitialize_ = false;
    bool everRequestNativePermission_ = false;
};

}  // namespace PushNotifiaction
