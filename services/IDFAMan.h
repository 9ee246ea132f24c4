#pragma once

#include <functional>

#include "core/SingletonMono.h"

// The place of the device's tracking-permission request. This game asks for no permission: the request keeps
// its callback and asks nothing, and the title's permission step only shows its status text.
class IDFAMan : public SingletonMono<IDFAMan> {
public:
    void Init() {}
    void RequestAuthorization(std::function<void()> callback) { onAuthComplete = std::move(callback); }

    std::function<void()> onAuthComplete;
};
