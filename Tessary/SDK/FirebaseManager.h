#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Tessary/SDK/RemoteConfigStatus.h"
#include "Tessary/Singleton/MonoSingletonWithCreateDontDestory.h"
#include "platform/sdk/AnalyticsService.h"

namespace Tessary {

// The game's entry to the analytics and remote-configuration service: started once at the title, ready when the
// service has answered with the user id and an activated configuration. It is also where events and user
// properties go to the service.
class FirebaseManager : public MonoSingletonWithCreateDontDestory<FirebaseManager> {
public:
    using Parameter = platform::AnalyticsService::Parameter;
    using Defaults = std::vector<std::pair<std::string, std::string>>;

    static constexpr int DEPENDENCY_AVAILABLE = platform::AnalyticsService::DEPENDENCY_AVAILABLE;
    static constexpr int DEPENDENCY_UNAVAILABLE_OTHER = 7;
    // A cancelled or faulted fetch starts again after this pause, doubled each time up to the cap.
    static constexpr double FETCH_RETRY_FIRST_SEC = 1.0;
    static constexpr double FETCH_RETRY_MAX_SEC = 60.0;

    // Starts the service; returns at once, the answers come back on the main thread.
    void Initialize();
    bool IsInitialized() const;
    // The analytics instance id; empty until the service has answered.
    const std::string& UserID() const { return _userID; }
    const std::string& userID() const { return _userID; }
    int dependencyStatus() const { return dependencyStatus_; }
    Tessary::RemoteConfigStatus RemoteConfigStatus() const { return remoteConfigStatus_; }
    void RemoteConfigStatus(Tessary::RemoteConfigStatus value) { remoteConfigStatus_ = value; }
    // The database address taken at start; empty when the settings hold none that reads as absolute.
    const std::string& database() const { return database_; }
    bool isConnected() const { return isConnected_; }

    void SendEvent(const std::string& eventName, const std::vector<Parameter>& parameters);
    void SendEvent(const std::string& eventName);
    void SetUserProperty(const std::string& name, const std::string& property);
    void SetRemoteConfigDefaultValue(Defaults defaultValueDic) { m_Default = std::move(defaultValueDic); }
    // The database's connection state. The desktop has no realtime database, so the read never completes and
    // the callback gets the last answer (false).
    void REQConnection(const std::function<void(bool)>& callback);
    // Never calls back.
    void REQTime(const std::function<void(int64_t)>& callback) { (void)callback; }

    void Update() override;

protected:
    virtual void InitializeFirebase();

private:
    void InitializeDatabase();
    void InitializeRemoteConfig();
    void InitializeUserID();
    void FetchRemoteConfigDataAsync();
    void OnFetchTaskCanceled();
    void OnFetchTaskFaulted();
    void OnFetchTaskCompleted(platform::AnalyticsService::LastFetchStatus status);
    void OnLastFetchStatusSuccess();
    void OnLastFetchStatusFailure();
    void OnLastFetchStatusPending() {}
    void ScheduleFetchRetry();

    bool started_ = false;
    int dependencyStatus_ = DEPENDENCY_UNAVAILABLE_OTHER;
    std::string _userID;
    std::string database_;
    Defaults m_Default;
    Tessary::RemoteConfigStatus remoteConfigStatus_ = Tessary::RemoteConfigStatus::NotInitialized;
    bool isConnected_ = false;
    double retryDelay_ = FETCH_RETRY_FIRST_SEC;
    double retryAt_ = -1.0;  // real time of the next start of the configuration, when one waits
};

}  // namespace Tessary
