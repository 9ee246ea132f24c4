#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/sdk/SdkService.h"

namespace platform {

// The stand-in of the analytics and remote-configuration service. A desktop has no such service, so it answers
// locally: the dependencies are there, the install id is made once and kept in the data folder, a fetch brings
// the entries of the file RemoteConfigSettings names in the player's data folder, and events and user properties
// go to the local AnalyticsRecord. It sends nothing anywhere. Every answer comes as the readiness says; tests
// script the dependency status, the fetch endings and the instance id.
class AnalyticsService {
public:
    // One typed parameter of an event, as the service takes it.
    struct Parameter {
        std::string name;
        std::variant<std::string, int64_t, double> value;
    };
    // How a fetch task ended, and (when it completed) the service's last-fetch status.
    enum class FetchEnd { Canceled, Faulted, Completed };
    enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };
    struct FetchAnswer {
        FetchEnd end = FetchEnd::Completed;
        LastFetchStatus status = LastFetchStatus::Success;
    };

    static constexpr int DEPENDENCY_AVAILABLE = 0;

    static SdkService& service();
    // The instance id answers on its own readiness, so that tests can have it arrive before or after the
    // configuration.
    static SdkService& instanceIdService();

    // The start, step by step as the service offers it.
    static void CheckAndFixDependencies(std::function<void(int status)> answered);
    static void SetDefaults(std::vector<std::pair<std::string, std::string>> defaults,
                            std::function<void()> acknowledged);
    static void Fetch(int64_t cacheAgeSeconds, std::function<void(FetchAnswer)> answered);
    static void Activate(std::function<void(bool activated)> answered);
    static void RequestInstanceId(std::function<void(bool completed, const std::string& id)> answered);
    static void SetUserId(const std::string& id);

    // The sinks: each call becomes one line of the local record.
    static void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);
    static void LogEvent(const std::string& name);
    static void SetUserProperty(const std::string& name, const std::string& value);

    // Empty until an instance-id request has answered.
    static const std::string& installId();
    static bool isStarted();
    static bool isActivated();

    // The text of a remote-configuration entry, read afresh from the entries file; none when the file or the
    // entry is missing. A file that is not a JSON object of entries is ignored whole, with one warning (again
    // only after a good read). An entry holding a JSON record answers the record's text.
    static std::optional<std::string> GetRemoteConfigValue(const std::string& key);

    // Tests: what the next answers say, until Reset.
    static void ScriptDependencyStatus(int status);
    // Consumed in order, one per fetch; once they run out, fetches complete with success.
    static void ScriptFetchAnswers(std::vector<FetchAnswer> answers);
    static void ScriptInstanceIdIncomplete(bool incomplete);
    // What the service was asked.
    static int fetchCount();
    static int64_t lastCacheAge();
    static int defaultsCount();

    // Tests: the service forgets its answers and scripts.
    static void Reset();
};

}  // namespace platform
