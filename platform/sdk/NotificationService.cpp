#include "platform/sdk/NotificationService.h"

#include "platform/engine/StaticRegistries.h"

namespace platform {

namespace {

int& Requests() {
    static int requests = 0;
    StaticRegistries::Enrol("notification stand-in", &NotificationService::Reset, [] { return Requests() == 0; });
    return requests;
}

}  // namespace

SdkService& NotificationService::service() {
    static SdkService s("notifications");
    return s;
}

void NotificationService::RequestPermission(std::function<void(bool granted)> answered) {
    ++Requests();
    service().Answer([answered = std::move(answered)] {
        if (answered) answered(false);
    });
}

int NotificationService::requestCount() { return Requests(); }
void NotificationService::Reset() { Requests() = 0; }

}  // namespace platform
