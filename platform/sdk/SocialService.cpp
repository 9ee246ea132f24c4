#include "platform/sdk/SocialService.h"

#include "platform/engine/StaticRegistries.h"

namespace platform {

namespace {

bool& Initialized() {
    static bool initialized = false;
    StaticRegistries::Enrol("social SDK stand-in", &SocialService::Reset, [] { return !Initialized(); });
    return initialized;
}

}  // namespace

SdkService& SocialService::service() {
    static SdkService s("social SDK");
    return s;
}

void SocialService::Initialize(std::function<void()> done) {
    (void)Initialized();
    service().Answer([done = std::move(done)] {
        Initialized() = true;
        if (done) done();
    });
}

bool SocialService::isInitialized() { return Initialized(); }
void SocialService::Reset() { Initialized() = false; }

}  // namespace platform
