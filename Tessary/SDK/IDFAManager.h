#pragma once

#include <functional>

#include "Tessary/Singleton/Singleton.h"

namespace Tessary {

// The tracking-permission request of the framework. A desktop has no such permission: a request is answered at
// once, and the status is never "not determined".
class IDFAManager : public Singleton<IDFAManager> {
public:
    void Initilize() {}
    void RequestAuthorization(const std::function<void()>& callback) {
        if (callback) callback();
    }
    bool IsNotDetermined() const { return false; }
    void OnAuthorizationRequestDone(int status) { (void)status; }

    std::function<void()> onAuthComplete;
};

}  // namespace Tessary
