/*
 * Starts the analytics service in steps that are driven by its callbacks, and forwards events and
 * user properties to it. Once the dependencies are available it sets the database address,
 * requests the user id and runs the remote configuration through defaults, fetch and activation. A
 * cancelled or faulted fetch sets a retry time, which Update watches to run the configuration
 * steps again. The callbacks hold the manager weakly, so an answer that arrives after it is gone
 * does nothing.
 */
#include "Tessary/SDK/FirebaseManager.h"

#include <algorithm>

#include "Tessary/Log/DebugEx.h"
#include "Tessary/SDK/TaskExtensions.h"
#include "Tessary/SDK/TessarySDK.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/engine/WeakRef.h"

namespace Tessary {

namespace {

using platform::AnalyticsService;

// An absolute address: a scheme of letters, then "://" and a host.
bool IsAbsoluteAddress(const std::string& text) {
    const size_t colon = text.find("://");
    // The host must have at least one character: with a two-letter scheme the colon is at 2, the
    // host begins at index 5, and a text of 5 characters is refused while one of 6 passes.
    if (colon == std::string::npos || colon == 0 || colon + 3 >= text.size()) return false;
    return std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(colon),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

}  // namespace

void FirebaseManager::Initialize() {
    if (started_) return;
    // Set before the check is answered, so later calls do nothing, whether the answer is still
    // pending or was a failure.
    started_ = true;
    AnalyticsService::CheckAndFixDependencies([self = platform::WeakRef<FirebaseManager>(this)](int status) {
        FirebaseManager* manager = self.get();
        if (manager == nullptr) return;
        manager->dependencyStatus_ = status;
        if (status != DEPENDENCY_AVAILABLE) {
            platform::Debug::LogError("the analytics service is not available (status " + std::to_string(status) +
                                      ")");
            return;
        }
        manager->InitializeFirebase();
    });
}

bool FirebaseManager::IsInitialized() const {
    // The three conditions are met by separate callbacks, so this turns true only when the last of
    // them has answered.
    return dependencyStatus_ == DEPENDENCY_AVAILABLE && !_userID.empty() &&
           remoteConfigStatus_ == Tessary::RemoteConfigStatus::Initialized;
}

void FirebaseManager::InitializeFirebase() {
    InitializeDatabase();
    InitializeRemoteConfig();
    InitializeUserID();
}

void FirebaseManager::InitializeDatabase() {
    const std::string& url = TessarySDK::FirebaseDatabase().databaseUrl;
    // The address is a setting of the build and stays out of the log.
    database_.clear();
    if (url.empty()) {
        platform::Debug::Log("no analytics database address is set; there is no database");
        return;
    }
    if (!IsAbsoluteAddress(url)) {
        platform::Debug::LogWarning("the analytics database address is not an absolute address; there is no database");
        return;
    }
    database_ = url;
}

void FirebaseManager::InitializeRemoteConfig() {
    m_Default = Defaults();
    // Also reached on a retry: IsInitialized answers false from here until an activation has
    // answered.
    remoteConfigStatus_ = Tessary::RemoteConfigStatus::NotInitialized;
    AnalyticsService::SetDefaults(m_Default, [self = platform::WeakRef<FirebaseManager>(this)] {
        if (FirebaseManager* manager = self.get()) manager->FetchRemoteConfigDataAsync();
    });
}

void FirebaseManager::FetchRemoteConfigDataAsync() {
    // A cache age of zero: always from the service, never a cached copy.
    AnalyticsService::Fetch(0, [self = platform::WeakRef<FirebaseManager>(this)](AnalyticsService::FetchAnswer a) {
        FirebaseManager* manager = self.get();
        if (manager == nullptr) return;
        // Turns the service's single end value into the three flags that GetTaskResult reads; at
        // most one of them is true.
        const TaskState task{a.end == AnalyticsService::FetchEnd::Canceled,
                             a.end == AnalyticsService::FetchEnd::Faulted,
                             a.end == AnalyticsService::FetchEnd::Completed};
        switch (TaskExtensions::GetTaskResult(task)) {
            case TaskResult::Canceled:
                manager->OnFetchTaskCanceled();
                break;
            case TaskResult::Faulted:
                manager->OnFetchTaskFaulted();
                break;
            case TaskResult::Completed:
                manager->OnFetchTaskCompleted(a.status);
                break;
            // Neither a retry nor a status change follows, so the configuration stays not
            // initialized.
            case TaskResult::Unknown:
                break;
        }
    });
}

void FirebaseManager::OnFetchTaskCanceled() {
    DEBUGEX_LOG("the remote configuration's fetch was cancelled; it starts again");
    ScheduleFetchRetry();
}

void FirebaseManager::OnFetchTaskFaulted() {
    DEBUGEX_LOG("the remote configuration's fetch failed; it starts again");
    ScheduleFetchRetry();
}

// Not in a tight loop: the next start waits, longer each time, and the wait starts over after a fetch completed.
void FirebaseManager::ScheduleFetchRetry() {
    // The current delay is used before it is doubled: after a completed fetch, failures in a row
    // wait FETCH_RETRY_FIRST_SEC, then twice that, then four times, up to FETCH_RETRY_MAX_SEC.
    retryAt_ = platform::Time::realtimeSinceStartupAsDouble() + retryDelay_;
    retryDelay_ = std::min(retryDelay_ * 2.0, FETCH_RETRY_MAX_SEC);
}

void FirebaseManager::Update() {
    // A negative retryAt_ means that no retry is pending.
    if (retryAt_ < 0.0 || platform::Time::realtimeSinceStartupAsDouble() < retryAt_) return;
    // Cleared before the restart, so one schedule gives one retry, and a new time set by a fetch
    // that fails during the call below is not overwritten.
    retryAt_ = -1.0;
    InitializeRemoteConfig();
}

void FirebaseManager::OnFetchTaskCompleted(AnalyticsService::LastFetchStatus status) {
    // Any completed fetch resets the delay, even one whose status is Failure.
    retryDelay_ = FETCH_RETRY_FIRST_SEC;
    switch (status) {
        case AnalyticsService::LastFetchStatus::Success:
            OnLastFetchStatusSuccess();
            break;
        case AnalyticsService::LastFetchStatus::Failure:
            OnLastFetchStatusFailure();
            break;
        case AnalyticsService::LastFetchStatus::Pending:
            OnLastFetchStatusPending();
            break;
    }
}

void FirebaseManager::OnLastFetchStatusSuccess() {
    AnalyticsService::Activate([self = platform::WeakRef<FirebaseManager>(this)](bool) {
        // The status changes only once the activation has answered, and the answer's flag is not
        // considered.
        if (FirebaseManager* manager = self.get()) manager->remoteConfigStatus_ = Tessary::RemoteConfigStatus::Initialized;
    });
}

void FirebaseManager::OnLastFetchStatusFailure() {
    platform::Debug::LogWarning("the remote configuration could not be fetched; it stays inactive");
}

void FirebaseManager::InitializeUserID() {
    AnalyticsService::RequestInstanceId(
        [self = platform::WeakRef<FirebaseManager>(this)](bool completed, const std::string& id) {
            FirebaseManager* manager = self.get();
            // Without a completed answer _userID stays as it was; while it is empty, IsInitialized
            // answers false.
            if (manager == nullptr || !completed) return;
            manager->_userID = id;
            AnalyticsService::SetUserId(id);
        });
}

void FirebaseManager::SendEvent(const std::string& eventName, const std::vector<Parameter>& parameters) {
    AnalyticsService::LogEvent(eventName, parameters);
}

void FirebaseManager::SendEvent(const std::string& eventName) { AnalyticsService::LogEvent(eventName); }

void FirebaseManager::SetUserProperty(const std::string& name, const std::string& property) {
    AnalyticsService::SetUserProperty(name, property);
}

void FirebaseManager::REQConnection(const std::function<void(bool)>& callback) {
    // Answers before returning, with the connection state as it is now; an empty callback is
    // skipped.
    if (callback) callback(isConnected_);
}

}  // namespace Tessary
