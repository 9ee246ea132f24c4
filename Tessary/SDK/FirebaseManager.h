#pragma once

#include <string>

#include "Tessary/Singleton/MonoSingletonWithCreateDontDestory.h"

namespace Tessary {

// The game's entry to the analytics and remote-configuration service: started once at the title, ready when
// the service has answered with the user id and an active configuration.
class FirebaseManager : public MonoSingletonWithCreateDontDestory<FirebaseManager> {
public:
    // Starts the service; returns at once, the answer comes back on the main thread.
    void Initialize();
    bool IsInitialized() const { return remoteConfigInitialized_ && !userID_.empty(); }
    // The analytics instance id; empty until the service has answered.
    const std::string& userID() const { return userID_; }

private:
    bool started_ = false;
    bool remoteConfigInitialized_ = false;
    std::string userID_;
};

}  // namespace Tessary
