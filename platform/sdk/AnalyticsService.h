#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/sdk/SdkService.h"

namespace platform {

// The stand-in of the analytics and remote-configuration service. A desktop has no such service, so it starts
// locally: the install id is made once and kept in the data folder, and the remote configuration is the set of
// defaults shipped with the game, activated as they are, plus the entries of the file RemoteConfigSettings names
// in the player's data folder. It sends nothing anywhere.
class AnalyticsService {
public:
    static SdkService& service();

    // Answers (as the readiness says) with the install id once the configuration is active.
    static void Start(std::function<void(const std::string& installId)> done);
    // Empty until a start has answered.
    static const std::string& installId();
    static bool isStarted();

    // The text of a remote-configuration entry, read afresh from the entries file; none when the file or the
    // entry is missing, or the file is not a JSON object (logged). An entry holding a JSON record answers the
    // record's text.
    static std::optional<std::string> GetRemoteConfigValue(const std::string& key);

    // Tests: the engine forgets the answered start.
    static void Reset();
};

}  // namespace platform
