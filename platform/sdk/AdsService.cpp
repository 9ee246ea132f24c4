#include "platform/sdk/AdsService.h"

#include "platform/engine/StaticRegistries.h"

namespace platform {

namespace {

bool& Initialized() {
    static bool initialized = false;
    StaticRegistries::Enrol("adverts stand-in", &AdsService::Reset, [] { return !Initialized(); });
    return initialized;
}

}  // namespace

SdkService& AdsService::service() {
    static SdkService s("adverts");
    return s;
}

void AdsService::Initialize(std::function<void()> done) {
    (void)Initialized();
    service().Answer([done = std::move(done)] {
        Initialized() = true;
        if (done) done();
    });
}

bool AdsService::isInitialized() { return Initialized(); }
void AdsService::Reset() { Initialized() = false; }

}  // namespace platform
