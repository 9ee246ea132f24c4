#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/sdk/SdkService.h"

namespace platform {

// The stand-in of the store's billing service. A desktop has no store: it answers the registration with no
// products available, and nothing can be bought.
class StoreService {
public:
    static SdkService& service();

    // Registers the store ids; `answered` gets the ids the store offers (none here).
    static void Initialize(const std::vector<std::string>& productIds,
                           std::function<void(const std::vector<std::string>& available)> answered);
    static bool isAnswered();
    static const std::vector<std::string>& registeredIds();

    static void Reset();
};

}  // namespace platform
